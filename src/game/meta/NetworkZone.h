#pragma once
// Marks a screen that needs the network: while it is open the connectivity guard watches, so an
// offline player meets the guard's panel there and only there (battles and the village play on).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class WifiMonitor;

class NetworkZone : public hf::Component {
public:
    hf::Ref<WifiMonitor> guard;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A screen that hides itself as the scene starts was never open.
    bool started_ = false;
};
