#include "platform/engine/Ticking.h"

namespace hf {

namespace {
constexpr size_t kPrefetchAhead = 4;
}  // namespace

void TickLists::Register(Component& c) {
    for (int p = 0; p < Component::kTickPhases; ++p) {
        if (Lacks(c, Phase(p)) || c.tickSlot_[p] >= 0) continue;
        c.tickSlot_[p] = int32_t(lists_[p].items.size());
        lists_[p].items.push_back(&c);
    }
}

void TickLists::Unregister(Component& c, Phase phase) {
    int32_t slot = c.tickSlot_[phase];
    if (slot < 0) return;
    lists_[phase].items[size_t(slot)] = nullptr;
    ++lists_[phase].holes;
    c.tickSlot_[phase] = -1;
}

void TickLists::UnregisterAll(Component& c) {
    for (int p = 0; p < Component::kTickPhases; ++p) Unregister(c, Phase(p));
}

void TickLists::Walk(Phase phase) {
    WalkScope scope(*this);
    auto& list = lists_[phase];
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        // Components lie apart in memory; fetching a few ahead overlaps their misses.
        if (i + kPrefetchAhead < n)
            if (const Component* next = list.items[i + kPrefetchAhead]) __builtin_prefetch(next);
        Component* c = list.items[i];
        if (!c) continue;
        switch (phase) {
            case Component::kFixedUpdate: c->FixedUpdate(); break;
            case Component::kUpdate: c->Update(); break;
            case Component::kLateUpdate: c->LateUpdate(); break;
        }
        // The base hook reports that the subclass does not have it: stop calling.
        if (Lacks(*c, phase)) Unregister(*c, phase);
    }
}

void TickLists::Compact() {
    for (auto& list : lists_) {
        if (list.holes == 0 || list.holes * 4 < list.items.size()) continue;
        const int p = int(&list - lists_);
        size_t w = 0;
        for (size_t r = 0; r < list.items.size(); ++r) {
            if (Component* c = list.items[r]) {
                c->tickSlot_[p] = int32_t(w);
                list.items[w++] = c;
            }
        }
        list.items.resize(w);
        list.holes = 0;
    }
}

}  // namespace hf
