/*
 * Finds the side button that belongs to an announced offer, runs the base reaction, then shows the
 * button.
 */
#include "game/meta/SideRewardedRenderer.h"

#include "game/meta/OfferSO.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"

void SideRewardedRenderer::OnOfferShow(OfferSO* offer) {
    if (!offer) return;
    SideOffer* entry = nullptr;
    // Matched by key rather than by pointer; the first entry with that key wins.
    for (SideOffer& s : relatedOffers)
        if (s.offer && s.offer->key == offer->key) {
            entry = &s;
            break;
        }
    if (!entry) return;
    OfferRenderer::OnOfferShow(offer);
    hf::Log::Info("SideRewardedRenderer " + offer->key + " shown");
    RV* rv = entry->rv.get();
    if (!rv) return;
    hf::Transform& t = rv->transform();
    // Shrunk before it is activated, so the button does not appear at its old size first.
    t.SetLocalScale(hf::Vec3::Zero());
    hf::ScaleTo(t, kShownScale, 0.5f).SetEase(hf::Ease::OutBack);
    rv->gameObject().SetActive(true);
    rv->StartOfferCounter();  // the button stays for the offer's offerTime, then hides
}
