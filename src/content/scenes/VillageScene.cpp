#include "content/scenes/Scenes.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildVillage(hf::Scene&) { hf::GameObject::Create("Village"); }

}  // namespace content
