#pragma once
// Base of the rewarded-video offer panels. A panel shows itself when its offer is due, asks the ad
// mediation service for a video when the player presses its watch button, and grants its reward
// only when the video reports success.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RV : public hf::Component {
public:
    std::string description;            ///< shown text; no rule reads it
    hf::Ref<hf::GameObject> watchAdIcon;  ///< the video icon on the button

    virtual void OnClick() {}
    virtual void StartOfferCounter() {}
    virtual void StartUsageCounter() {}

protected:
    /// Whether the ad service has a rewarded video ready for `placement` (false without a service).
    bool IsVideoReady(std::string_view placement) const;
    /// Requests a video; `onResult` runs on the main loop with its outcome, unless this panel has
    /// been destroyed meanwhile. Without a service the result is a failure, at once.
    void RequestVideo(std::string_view placement, std::function<void(bool success)> onResult);
};
