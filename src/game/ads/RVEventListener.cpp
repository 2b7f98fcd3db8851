#include "game/ads/RVEventListener.h"

#include "game/framework/EventManager.h"
#include "game/meta/OfferManager.h"

using ZarnokGame::EventSystem::EventManager;

void RVEventListener::OnEnable() {
    // The name may change while disabled: unsubscribe from the one actually subscribed.
    subscribed_ = eventName;
    EventManager::StartListening(subscribed_, this, &RVEventListener::OnEvent);
}

void RVEventListener::OnDisable() { EventManager::StopListening(subscribed_, this, &RVEventListener::OnEvent); }

void RVEventListener::OnEvent() {
    if (!OfferManager::Instance().HasCooldown(cooldownKey)) response.Emit();
}
