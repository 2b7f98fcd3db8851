// Scripts, recordings and the built-in player find what they press by name: on the offer,
// store, success and tutorial screens nothing a finger can press shares its name with anything
// else pressable in its scene.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "game/framework/SaveData.h"
#include "platform/core/Json.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "support/GameFixture.h"

namespace {

class TouchNamesTest : public hf::test::GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    TouchNamesTest() {
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), hf::AssetsDir() / "data");
        engine->SetBuildList(content::BuildList());
    }
};

bool Under(const hf::GameObject& go, const char* const* roots, size_t count) {
    for (const hf::Transform* t = &go.transform(); t; t = t->parent())
        for (size_t i = 0; i < count; ++i)
            if (t->gameObject().name() == roots[i]) return true;
    return false;
}

TEST_P(TouchNamesTest, PressablesOfTheOfferStoreSuccessAndTutorialScreensHaveNamesOfTheirOwn) {
    static const char* const kScreens[] = {"CanvasSideOffers",
                                           "CanvasEggPanel",
                                           "CanvasRevive",
                                           "CanvasRefill",
                                           "CanvasSuccess",
                                           "StoreCanvas",
                                           "CanvasConstructionOffer",
                                           "CanvasOfflineEarnings",
                                           "CanvasTutorial",
                                           "CanvasHand"};
    const std::string scene = GetParam();
    SaveData::SetBool("Tutorial", scene.rfind("Tutorial", 0) != 0);
    engine->LoadSceneNow(0);
    engine->LoadSceneNow(engine->BuildIndexOf(scene));
    RunSeconds(1.5f);

    std::map<std::string, int> pressables;
    for (auto* b : engine->FindObjectsOfType<hf::Button>(true)) ++pressables[b->gameObject().name()];
    for (auto* c : engine->FindObjectsOfType<hf::Collider>(true)) ++pressables[c->gameObject().name()];
    int checked = 0;
    for (auto* b : engine->FindObjectsOfType<hf::Button>(true)) {
        if (!Under(b->gameObject(), kScreens, std::size(kScreens))) continue;
        ++checked;
        EXPECT_EQ(pressables[b->gameObject().name()], 1) << b->gameObject().name() << " in " << scene;
    }
    EXPECT_GT(checked, 0) << "the scene has pressables on those screens";
}

INSTANTIATE_TEST_SUITE_P(Scenes, TouchNamesTest,
                         ::testing::Values("Tutorial_1", "Tutorial_2", "Village", "Level_1", "Level_5_Boss"));

}  // namespace
