/*
 * Checks how a manager component resolves to one instance: a duplicate in a scene loses its
 * component but not its object, a manager that no scene placed is created when first asked for,
 * and a persistent one outlives a scene load. The tests build a scene in a callback and then read
 * the result through Instance().
 */
#include <gtest/gtest.h>

#include "game/framework/GameManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SingletonComponent.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::LevelSystem::LevelManager;

class SingletonTest : public EngineFixture {};

TEST_F(SingletonTest, DuplicateInOneSceneRemovesOnlyItsComponent) {
    LoadTestScene([](Scene&) {
        GameObject::Create("first")->AddComponent<LevelManager>();
        GameObject::Create("second")->AddComponent<LevelManager>();
    });
    Run(1);
    EXPECT_EQ(engine->FindObjectsOfType<LevelManager>().size(), 1u);
    EXPECT_EQ(LevelManager::Instance().gameObject().name(), "first");
    EXPECT_NE(engine->FindObjectByName("second"), nullptr);
}

TEST_F(SingletonTest, AbsentManagerIsCreatedOnObjectNamedAfterItsType) {
    LoadTestScene();
    LevelManager& m = LevelManager::Instance();
    EXPECT_EQ(m.gameObject().name(), "ZarnokGame.LevelSystem.LevelManager");
    EXPECT_EQ(&LevelManager::Instance(), &m);
    EXPECT_EQ(GameManager::Instance().gameObject().name(), "GameManager");
}

TEST_F(SingletonTest, PersistentInstanceSurvivesLoadsOthersAreReplaced) {
    LoadTestScene([](Scene&) {
        auto* parent = GameObject::Create("Managers");
        auto* go = GameObject::Create("Level", parent);
        go->AddComponent<LevelManager>()->persistAcrossScenes = true;
        GameObject::Create("Game")->AddComponent<GameManager>();
    });
    LevelManager* level = &LevelManager::Instance();
    // A Ref and not a raw pointer, because it turns false once its object is destroyed and can
    // still be tested after the load.
    Ref<GameManager> game = &GameManager::Instance();
    // Placed under "Managers", the persistent instance has moved to the root, out of reach of its
    // parent's destruction.
    EXPECT_EQ(level->transform().parent(), nullptr);
    LoadTestScene({}, "Scenes/Next.scene");
    EXPECT_EQ(&LevelManager::Instance(), level);
    EXPECT_FALSE(game);  // died with its scene
    EXPECT_EQ(GameManager::Instance().gameObject().name(), "GameManager");
}

}  // namespace
}  // namespace hf::test
