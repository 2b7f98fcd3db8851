#include "content/scenes/Scenes.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildTutorial(hf::Scene& scene, int index) {
    // Both tutorial scenes hold the first level's battle, so a first-time player always has a
    // board to play; the tutorial manager runs the scene's steps over it.
    BuildBattle(scene, BattleLevel{.number = 1, .boss = false});
    hf::GameObject::Create(index == 0 ? "TutorialBattle" : "TutorialVillage");
    hf::GameObject::Create("TutorialManager")->AddComponent<ZarnokGame::TutorialSystem::TutorialManager>();
}

}  // namespace content
