// Scripts, recordings and the built-in player find what they press by name: no button shares its
// name with anything else pressable in its scene (eggs and other pooled shapes are reached through
// their slots).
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

TEST_P(TouchNamesTest, EveryButtonHasANameOfItsOwnInItsScene) {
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
        ++checked;
        EXPECT_EQ(pressables[b->gameObject().name()], 1) << b->gameObject().name() << " in " << scene;
    }
    EXPECT_GT(checked, 0) << "the scene has buttons";
}

INSTANTIATE_TEST_SUITE_P(Scenes, TouchNamesTest,
                         ::testing::Values("Tutorial_1", "Tutorial_2", "Village", "Level_1", "Level_5_Boss"));

}  // namespace
