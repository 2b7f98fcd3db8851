#include "content/scenes/Scenes.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildMap(hf::Scene&) { hf::GameObject::Create("LevelMap"); }

}  // namespace content
