/*
 * Decides whether an offer may be announced and records when it may come again. ShowOffer tests
 * the cooldown and raises OnOfferShow but does not start a cooldown itself; a listener does that
 * through SetCooldown. Each cooldown is kept twice, in a map by key and in the offer asset, and
 * each HasCooldown overload reads its own copy.
 */
#include "game/meta/OfferManager.h"
#include "game/framework/Platform.h"

#include <chrono>

#include "game/framework/EventManager.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
// Fractions below a millisecond are dropped: 1.2345 s becomes 1234 ms.
std::chrono::milliseconds Seconds(double s) {
    return std::chrono::milliseconds(int64_t(s * 1000.0));
}
}  // namespace

hf::WallTime OfferManager::Now() const {
    return engine().clock().LocalNow();
}

void OfferManager::Start() {
    for (OfferSO* offer : offers) {
        if (!offer) continue;
        const int cd = offer->cooldownRemoteKey.empty() ? 0 : Platform::RemoteInt(offer->cooldownRemoteKey);
        hf::Log::Info("OfferManager: Offer " + offer->key + " has cooldown " + std::to_string(cd));
        // Zero or a negative number leaves the authored cooldown in place.
        if (cd > 0) offer->SetCooldown(float(cd));
    }
}

OfferSO* OfferManager::FindOffer(std::string_view offerKey) const {
    for (OfferSO* o : offers)
        if (o && o->key == offerKey) return o;
    return nullptr;
}

void OfferManager::SetCooldown(std::string_view offerKey) {
    SetCooldown(FindOffer(offerKey));
}

void OfferManager::SetCooldown(OfferSO* offer) {
    if (!offer) return;
    hf::WallTime t = Now() + Seconds(double(offer->cooldown) + double(offer->useTime));
    // Calling again while a cooldown runs overwrites the entry, so the wait restarts from now.
    offersOnCooldown.insert_or_assign(offer->key, t);
    offer->availableAt = t;
}

bool OfferManager::HasCooldown(std::string_view offerKey) {
    auto it = offersOnCooldown.find(offerKey);
    if (it == offersOnCooldown.end()) return false;
    const OfferSO* offer = FindOffer(offerKey);
    double cooldown = offer ? double(offer->cooldown) : 0.0;
    // With cooldown 60 and useTime 30, SetCooldown stores now + 90 and this test holds through now
    // + 150. The offer-based test ends at now + 90.
    if (Now() > it->second + Seconds(cooldown)) {
        offersOnCooldown.erase(it);
        return false;
    }
    return true;
}

bool OfferManager::HasCooldown(const OfferSO* offer) const {
    return offer && offer->availableAt > Now();
}

void OfferManager::ShowOffer(std::string_view offerKey) {
    if (HasCooldown(offerKey)) return;
    OfferSO* offer = FindOffer(offerKey);
    if (!offer) return;
    offer->lastOfferedAt = Now();
    EventManager::TriggerEvent(Events::OnOfferShow, offer);
}

void OfferManager::ShowOffer(OfferSO* offer) {
    if (!offer || HasCooldown(offer)) return;
    offer->lastOfferedAt = Now();
    EventManager::TriggerEvent(Events::OnOfferShow, offer);
}
