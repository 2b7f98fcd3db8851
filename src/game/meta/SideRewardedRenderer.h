#pragma once
// Presents side offers: an announced offer that is one of its related offers pops its side button
// in and starts the button's offer countdown; other offers are ignored (not even a cooldown).
#include <vector>

#include "game/ads/RV.h"
#include "game/meta/OfferRenderer.h"
#include "platform/core/GameObject.h"

class OfferSO;

struct SideOffer {
    OfferSO* offer = nullptr;
    /// No behaviour uses it.
    bool isShown = false;
    /// The side button that presents the offer.
    hf::Ref<RV> rv;
};

class SideRewardedRenderer : public OfferRenderer {
public:
    std::vector<SideOffer> relatedOffers;

    /// Scale the side button pops in to.
    static constexpr hf::Vec3 kShownScale{0.85f, 0.85f, 1};

    void OnOfferShow(OfferSO* offer) override;
};
