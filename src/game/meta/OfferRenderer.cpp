/*
 * Listens for announced offers between OnEnable and OnDisable and answers each by starting its
 * cooldown through OfferManager.
 */
#include "game/meta/OfferRenderer.h"

#include "game/framework/EventManager.h"
#include "game/meta/OfferManager.h"
#include "platform/core/Log.h"

using ZarnokGame::EventSystem::EventManager;

// The member pointer dispatches virtually, so subclasses' overrides receive the event.
void OfferRenderer::OnEnable() {
    EventManager::StartListening(Events::OnOfferShow, this, &OfferRenderer::OnOfferShow);
}

void OfferRenderer::OnDisable() {
    // Must name the same event, object and member as OnEnable, so the two calls stay a pair.
    EventManager::StopListening(Events::OnOfferShow, this, &OfferRenderer::OnOfferShow);
}

void OfferRenderer::OnOfferShow(OfferSO* offer) {
    if (!offer) return;
    OfferManager::Instance().SetCooldown(offer);
    hf::Log::Info("Offer " + offer->key + " shown");
}
