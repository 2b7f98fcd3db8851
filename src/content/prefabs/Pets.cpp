/*
 * Creates a pet spawner at a given position and fills it with one key and prefab pair per item of
 * the "PetList" asset. The prefabs come from a cache shared by all spawners, so building another
 * one reuses them.
 */
#include "content/prefabs/Pets.h"

#include <map>
#include <memory>
#include <string>

#include "content/prefabs/CreatureModels.h"
#include "game/battle/PetSpawner.h"
#include "game/store/ItemListData.h"
#include "game/ui/UpDownAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"

namespace content {
namespace {

using ZarnokGame::StoreSystem::StoreItemData;

/// The template of a pet item; made once per key and kept for the run.
const hf::Prefab& PetPrefab(const StoreItemData& item) {
    // Spawners keep raw pointers to these prefabs. Each is held by a unique_ptr, so its address
    // stays the same as the map grows. Items with the same key share the prefab made for the
    // first.
    static std::map<std::string, std::unique_ptr<hf::Prefab>> prefabs;
    auto& prefab = prefabs[item.itemKey];
    if (!prefab) {
        // Copied because the builder lambda is stored in the cached prefab and must not depend on
        // the item reference.
        const std::string figure = item.itemSprite;
        const hf::Color color = item.color;
        prefab = std::make_unique<hf::Prefab>(hf::Prefab{"Pet_" + item.itemKey, [figure, color](hf::GameObject& root) {
                                                             BuildPetModel(root, figure, color);
                                                             // A model without a "Figure" child simply gets no
                                                             // bobbing.
                                                             if (hf::Transform* f = root.transform().Find("Figure")) {
                                                                 auto* bob = f->gameObject().AddComponent<UpDownAnimation>();
                                                                 bob->timeAnimation = 0.45f;
                                                                 bob->valuePositionY = 0.12f;
                                                                 bob->curve = hf::Curve::EaseInOut01();
                                                             }
                                                         }});
    }
    return *prefab;
}

}  // namespace

PetSpawner* BuildPetSpawner(hf::Vec3 at) {
    hf::GameObject* go = hf::GameObject::Create("PetSpawner");
    go->transform().SetPosition(at);
    auto* spawner = go->AddComponent<PetSpawner>();
    auto* list = hf::Engine::Current().assets().Find<ZarnokGame::StoreSystem::ItemListData>("PetList");
    spawner->itemListData = list;
    // Without the list or its store data, the spawner is still returned, with no pets added here.
    if (list && list->storeData)
        for (StoreItemData* item : list->storeData->Items(list->storeItemType))
            spawner->pets.push_back({item->itemKey, &PetPrefab(*item)});
    return spawner;
}

}  // namespace content
