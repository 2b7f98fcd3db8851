/*
 * Gathers components and finds objects by name across both scenes, relying on serials for creation
 * order.
 */
#include "platform/engine/Finds.h"

#include <algorithm>

namespace hf {

void ObjectFinder::SortBySerial(std::vector<GameObject*>& objects) {
    std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->serial() < b->serial(); });
}

const std::vector<ObjectFinder::Listed>& ObjectFinder::Everything() {
    // Rebuilt only when the structure version has moved; otherwise the previous list is returned.
    if (everythingVersion_ != Scene::StructureVersion()) {
        everything_.clear();
        ForEachObjectInCreationOrder([&](GameObject& go) {
            for (auto& c : go.components()) {
                Component& component = *c;
                // typeid on a reference yields the component's concrete class.
                everything_.push_back({&typeid(component), &component, &go});
            }
        });
        everythingVersion_ = Scene::StructureVersion();
    }
    return everything_;
}

GameObject* ObjectFinder::ByName(std::string_view name, bool includeInactive) {
    GameObject* first = nullptr;
    for (const Scene* scene : {survivors_.get(), active_.get()}) {
        const auto* named = scene ? scene->ObjectsNamed(name) : nullptr;
        if (!named) continue;
        for (GameObject* go : *named) {
            // Each name list is taken to be in creation order. With survivor 5 found, an inactive
            // 3 in the active scene is skipped and 7 ends the search, leaving 5.
            if (first && go->serial() > first->serial()) break;
            if (includeInactive || go->activeInHierarchy()) {
                first = go;
                break;
            }
        }
    }
    return first;
}

}  // namespace hf
