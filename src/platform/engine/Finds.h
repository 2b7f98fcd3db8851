#pragma once
// Searches over the loaded scenes (the survivors' and the active one) in creation order. What a
// search by type found is kept until the scenes' structure changes; the scenes keep their objects
// by name, so repeated searches cost a lookup.
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace hf {

class ObjectFinder {
public:
    ObjectFinder(const std::unique_ptr<Scene>& survivors, const std::unique_ptr<Scene>& active)
        : survivors_(survivors), active_(active) {}

    /// Every T of the loaded scenes with its object, active or not, in creation order.
    template <class T>
    const std::vector<std::pair<T*, GameObject*>>& ObjectsOfType() {
        struct Found {
            const ObjectFinder* finder = nullptr;
            uint64_t version = 0;
            std::vector<std::pair<T*, GameObject*>> items;
        };
        static thread_local Found found;
        if (found.finder != this || found.version != Scene::StructureVersion()) {
            found.items.clear();
            for (const Listed& e : Everything())
                if (auto* t = ComponentCastOfType<T>(e.component, e.type)) found.items.emplace_back(t, e.object);
            found.finder = this;
            found.version = Scene::StructureVersion();
        }
        return found.items;
    }

    /// The first object of that name in creation order.
    GameObject* ByName(std::string_view name, bool includeInactive);

    /// Calls `fn` on every object of the loaded scenes in creation order; a `fn` returning bool
    /// stops the walk by returning true. Each scene keeps its objects in creation order (unless an
    /// older object moved in), so the walk merges the two lists as it goes.
    template <class Fn>
    void ForEachObjectInCreationOrder(Fn&& fn) {
        auto call = [&](GameObject& g) {
            if constexpr (std::is_same_v<decltype(fn(g)), bool>)
                return fn(g);
            else
                return fn(g), false;
        };
        if (survivors_->ordered_ && (!active_ || active_->ordered_)) {
            // Indexes, not iterators: `fn` may create objects, which the walk does not visit.
            const auto& a = survivors_->objects_;
            static const std::vector<std::unique_ptr<GameObject>> kNone;
            const auto& b = active_ ? active_->objects_ : kNone;
            const size_t na = a.size(), nb = b.size();
            size_t i = 0, j = 0;
            while (true) {
                while (i < na && !a[i]) ++i;
                while (j < nb && !b[j]) ++j;
                GameObject* next;
                if (i < na && (j >= nb || a[i]->serial() < b[j]->serial()))
                    next = a[i++].get();
                else if (j < nb)
                    next = b[j++].get();
                else
                    return;
                if (call(*next)) return;
            }
        }
        std::vector<GameObject*> all;
        survivors_->ForEachObject([&](GameObject& g) { all.push_back(&g); });
        size_t split = all.size();
        if (active_) active_->ForEachObject([&](GameObject& g) { all.push_back(&g); });
        if (split != 0 && split != all.size()) SortBySerial(all);
        for (auto* g : all)
            if (call(*g)) return;
    }

private:
    static void SortBySerial(std::vector<GameObject*>& objects);

    // Every component of the loaded scenes with its concrete class and object, in creation order:
    // walked once per change of the scenes' structure, however many types are then searched for.
    struct Listed {
        const std::type_info* type;
        Component* component;
        GameObject* object;
    };
    const std::vector<Listed>& Everything();
    uint64_t everythingVersion_ = 0;
    std::vector<Listed> everything_;

    const std::unique_ptr<Scene>& survivors_;
    const std::unique_ptr<Scene>& active_;
};

}  // namespace hf
