#pragma once
// A won level's screens on their own: the success screen and the progress panel as the battle
// builds them, over the shipped store, with simulated ads and remote values the test sets.
#include <gtest/gtest.h>

#include <string>

#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "content/prefabs/SuccessScreen.h"
#include "game/ads/CanvasSuccess.h"
#include "game/framework/SaveData.h"
#include "game/store/ButtonSuccess.h"
#include "game/store/ProgressPanelController.h"
#include "game/store/StoreData.h"
#include "platform/core/Json.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace winloop {

using ZarnokGame::StoreSystem::StoreData;
using ZarnokGame::StoreSystem::StoreItemState;
using ZarnokGame::StoreSystem::StoreItemType;

class WinLoopFixture : public hf::test::GameFixture {
protected:
    WinLoopFixture() {
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), hf::AssetsDir() / "data");
        SetRemote("IS_FirstLevel", 3);
        SetRemote("IS_Frequency", 2);
        SetRemote("IS_ResetFreqOnRewarded", 1);
    }

    void SetRemote(const char* key, int value) { remote->Set(key, std::to_string(value)); }

    /// A scene with the success screen (shown at once, as "OnGameFinished" would) at `level`.
    void ShowSuccess(int level, bool boss = false) {
        SaveData::SetCurrentLevel(level);
        LoadTestScene([boss](hf::Scene&) { content::BuildSuccessScreen(boss); });
        screen = engine->FindObjectOfType<CanvasSuccess>(true);
        panel = engine->FindObjectOfType<ProgressPanelController>(true);
        success = engine->FindObjectOfType<ButtonSuccess>(true);
        ASSERT_TRUE(screen && panel && success);
        screen->gameObject().SetActive(true);
        Run(1);
    }
    /// Only the progress panel, as the success screen opens it after its payout.
    void ShowPanel(int level = 1) {
        ShowSuccess(level);
        screen->wheelOfFortunePanel->SetActive(false);
        panel->gameObject().SetActive(true);
        Run(1);
    }
    /// Stops the arrow's sweep with it over the first area of `multiplier`.
    void PutArrowOn(int multiplier) {
        for (auto& area : screen->multiplierAreas)
            if (area.multiplier == multiplier) {
                screen->multiplierArrowTween.Kill();
                screen->multiplierArrow->anchoredPosition.x = (area.minX + area.maxX) / 2;
                return;
            }
        FAIL() << "no area x" << multiplier;
    }
    StoreData& Store() { return *StoreData::Current(); }
    StoreItemState StateOf(const char* key) { return Store().FindItem(key)->itemState; }
    int Progress() { return SaveData::GetInt(ProgressPanelController::kProgressKey); }

    CanvasSuccess* screen = nullptr;
    ProgressPanelController* panel = nullptr;
    ButtonSuccess* success = nullptr;
};

}  // namespace winloop
