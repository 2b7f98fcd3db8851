#pragma once
// Attaches an offer to any event without payload: while enabled, each `eventName` fires
// `response` unless the offer manager has `cooldownKey` on cooldown.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class RVEventListener : public hf::Component {
public:
    std::string eventName;
    std::string cooldownKey;
    /// Configured by the scene.
    hf::Signal<> response;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();
    std::string subscribed_;
};
