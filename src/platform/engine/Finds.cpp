#include "platform/engine/Finds.h"

#include <algorithm>

namespace hf {

void ObjectFinder::SortBySerial(std::vector<GameObject*>& objects) {
    std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->serial() < b->serial(); });
}

GameObject* ObjectFinder::ByName(std::string_view name, bool includeInactive) {
    auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (namesVersion_ != Scene::StructureVersion()) {
        byName_.clear();
        ForEachObjectInCreationOrder([&](GameObject& go) { byName_.emplace_back(go.name(), &go); });
        std::sort(byName_.begin(), byName_.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second->serial() < b.second->serial();
        });
        namesVersion_ = Scene::StructureVersion();
    }
    const std::pair<std::string_view, GameObject*> key{name, nullptr};
    for (auto it = std::lower_bound(byName_.begin(), byName_.end(), key, byName); it != byName_.end() && it->first == name;
         ++it)
        if (includeInactive || it->second->activeInHierarchy()) return it->second;
    return nullptr;
}

}  // namespace hf
