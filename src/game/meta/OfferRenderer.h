#pragma once
// Reacts to announced offers ("OnOfferShow") while enabled. The base reaction starts the offer's
// cooldown, so a plain renderer puts every offer announced while it is enabled on cooldown.
#include "platform/core/Component.h"

class OfferSO;

class OfferRenderer : public hf::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// Starts the offer's cooldown and logs "Offer <key> shown".
    virtual void OnOfferShow(OfferSO* offer);
};
