/*
 * Shows a timed panel and, after a successful video, fills a health bar. The matching offer event
 * opens the panel and starts a tween that drains offerBar and finally hides the panel, while
 * Update closes it early once the health bar is empty. OnClick tests the health bar before asking
 * and the answer tests it again, because it can run out during the video.
 */
#include "game/ads/RV_RefillHealth.h"

#include "game/battle/HealthBar.h"
#include "game/framework/EventManager.h"
#include "game/meta/OfferManager.h"
#include "game/meta/OfferSO.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
constexpr const char* kPlacement = "RV_RefillHealth";
}

void RV_RefillHealth::OnEnable() {
    EventManager::StartListening(Events::OnOfferShow, this, &RV_RefillHealth::OnOfferShow);
}

void RV_RefillHealth::OnDisable() {
    EventManager::StopListening(Events::OnOfferShow, this, &RV_RefillHealth::OnOfferShow);
}

void RV_RefillHealth::OnDestroy() { tween.Kill(); }

void RV_RefillHealth::OnOfferShow(OfferSO* offer) {
    // Offers are matched by key rather than by pointer, so a different object with the same key
    // also opens the panel.
    if (!offer || !refillOffer || offer->key != refillOffer->key) return;
    if (hf::Slider* bar = offerBar.get()) bar->SetValue(1);
    if (hf::GameObject* p = panel.get()) p->SetActive(true);
    if (hf::Button* b = claimButton.get()) b->interactable = IsVideoReady(kPlacement);
    // Hide leaves the countdown running, so a new showing has to stop the old one; otherwise its
    // end would close the fresh panel early.
    tween.Kill();
    hf::Ref<RV_RefillHealth> self(this);
    tween = engine()
                .tweens()
                .Virtual(1, 0, offerTime,
                         [self](float v) {
                             if (RV_RefillHealth* r = self.get())
                                 if (hf::Slider* bar = r->offerBar.get()) bar->SetValue(v);
                         })
                .SetEase(hf::Ease::Linear)
                .SetUnscaled()
                .SetLink(gameObject().handle())
                .OnComplete(hf::IfAlive(this, &RV_RefillHealth::Hide));
    OfferManager::Instance().SetCooldown(refillOffer);
}

void RV_RefillHealth::Update() {
    // A fallen base is the revive offer's: a refill then would fill the bar of a base that stays dead.
    if (BaseFallen() && panel && panel->activeSelf()) {
        tween.Kill();
        Hide();
    }
}

// A missing bar counts as not fallen, so without one the panel stays up and the button still asks
// for the video.
bool RV_RefillHealth::BaseFallen() const {
    const HealthBar* bar = healthBar.get();
    return bar && bar->Value() <= 0;
}

void RV_RefillHealth::Hide() {
    if (hf::GameObject* p = panel.get()) p->SetActive(false);
}

void RV_RefillHealth::OnClick() {
    if (BaseFallen()) {
        Hide();
        return;
    }
    if (!IsVideoReady(kPlacement)) return;
    hf::Ref<RV_RefillHealth> self(this);
    RequestVideo(kPlacement, [self](bool success) {
        RV_RefillHealth* r = self.get();
        // The countdown may have hidden the panel by now; a successful answer refills the bar all
        // the same.
        if (!r || !success) return;
        HealthBar* bar = r->healthBar.get();
        // A base that fell while the video played is for the revive offer, not a refill.
        if (bar && bar->Value() <= 0) {
            r->Hide();
            return;
        }
        if (bar) bar->SetValue(bar->maxValue);
        r->Hide();
    });
}
