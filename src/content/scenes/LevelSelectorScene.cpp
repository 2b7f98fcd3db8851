/*
 * Sets up a scene of one object and leaves the rest to its LevelSelector component.
 */
#include "content/scenes/Scenes.h"
#include "game/framework/LevelSelector.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildLevelSelector(hf::Scene&) { hf::GameObject::Create("LevelSelector")->AddComponent<LevelSelector>(); }

}  // namespace content
