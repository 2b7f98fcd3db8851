#include "platform/engine/Finds.h"

#include <algorithm>
#include <functional>

namespace hf {

void ObjectFinder::SortBySerial(std::vector<GameObject*>& objects) {
    std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->serial() < b->serial(); });
}

GameObject* ObjectFinder::ByName(std::string_view name, bool includeInactive) {
    const std::hash<std::string_view> hash;
    if (namesVersion_ != Scene::StructureVersion()) {
        byName_.clear();
        uint32_t order = 0;
        ForEachObjectInCreationOrder([&](GameObject& go) { byName_.push_back({hash(go.name()), order++, &go}); });
        std::sort(byName_.begin(), byName_.end(), [](const Named& a, const Named& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.order < b.order;
        });
        namesVersion_ = Scene::StructureVersion();
    }
    const size_t h = hash(name);
    auto it = std::lower_bound(byName_.begin(), byName_.end(), h, [](const Named& e, size_t v) { return e.hash < v; });
    for (; it != byName_.end() && it->hash == h; ++it)
        if (it->object->name() == name && (includeInactive || it->object->activeInHierarchy())) return it->object;
    return nullptr;
}

}  // namespace hf
