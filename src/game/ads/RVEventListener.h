#pragma once
// Attaches an offer to any event without payload: while enabled, each `eventName` fires
// `response` unless the offer manager has `cooldownKey` on cooldown.
#include <string>

#include "game/framework/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class RVEventListener : public hf::Component {
public:
    ZarnokGame::EventSystem::EventName<> eventName{""};
    std::string cooldownKey;
    /// Configured by the scene.
    hf::Signal<> response;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();
    ZarnokGame::EventSystem::EventName<> subscribed_{""};
};
