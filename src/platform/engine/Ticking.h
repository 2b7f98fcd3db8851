#pragma once
// The components ticked in each phase of the frame. Only components that override a phase's hook
// are listed; a slot left by one that stops is a hole, closed after the frame's walks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace hf {

class TickLists {
public:
    using Phase = Component::TickPhase;

    /// Lists a started component in every phase it overrides.
    void Register(Component& c);
    void Unregister(Component& c, Phase phase);
    void UnregisterAll(Component& c);
    /// Calls the phase's hook on every listed component; those listed during the walk wait for the next.
    void Walk(Phase phase);
    void Compact();
    size_t Count(Phase phase) const { return lists_[phase].items.size() - lists_[phase].holes; }

    /// While a walk runs the graph is locked: creations take effect for the next walk.
    bool walking() const { return walking_ > 0; }
    class WalkScope {
    public:
        explicit WalkScope(TickLists& t) : t_(t) { ++t_.walking_; }
        ~WalkScope() { --t_.walking_; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        TickLists& t_;
    };

private:
    struct List {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    static bool Lacks(const Component& c, Phase phase) { return c.hooksMissing_ & (1u << phase); }

    List lists_[Component::kTickPhases];
    int walking_ = 0;
};

}  // namespace hf
