#include "content/scenes/Scenes.h"
#include "content/prefabs/Hub.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/ScreenManagers.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildMap(hf::Scene&) {
    hf::GameObject::Create("LevelMap");
    BuildLevelMapRoad();
    BuildScreenManagers();
    BuildLoadingCurtain();
}

}  // namespace content
