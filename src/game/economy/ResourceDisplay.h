#pragma once
// The on-screen resource counter: like the money counter, but it rewrites the amount every time it
// is enabled, so it is current after re-enabling.
#include "game/economy/CurrencyDisplay.h"

class ResourceDisplay : public CurrencyDisplay {
public:
    /// The resource icon: pulse target and where resource pieces fly. May be empty.
    hf::Ref<hf::Image> resourceIcon;

    void OnResourceChanged(int resource);
    /// Replays the icon pulse (a resource piece landed).
    void ResourceReached() { Pulse(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    hf::Image* icon() const override { return resourceIcon.get(); }
};
