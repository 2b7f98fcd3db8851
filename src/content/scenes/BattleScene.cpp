#include "content/scenes/Scenes.h"
#include "game/framework/GameManager.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildBattle(hf::Scene&, const BattleLevel& level) {
    hf::GameObject::Create(level.boss ? "BossBattle" : "Battle");
    hf::GameObject::Create("GameManager")->AddComponent<GameManager>();
}

}  // namespace content
