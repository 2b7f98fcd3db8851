#pragma once
// The simulated advertisement as the player sees it: a full-screen cover while the ad service has
// an advertisement on screen. A rewarded video shows a countdown ring and, once allowed, a close
// button (closing it early forfeits the reward); an interstitial shows the seconds it has left and, once allowed, a
// skip button. The front end draws this over everything and sends presses on the button to
// AdMediation::CloseEarly; every other press is swallowed by the cover.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/services/AdMediation.h"

namespace hf {

struct AdOverlayLayout {
    Rect closeButton;  ///< output pixels, top-left origin; empty while the ad cannot be closed
    bool closable = false;
    /// Whether an output point (top-left origin) presses the close button.
    bool HitsClose(Vec2 p) const { return closable && closeButton.Contains(p); }
};

/// The cover's texts; the game supplies them in the player's language.
struct AdOverlayWords {
    std::string rewardedTitle = "Rewarded video";
    std::string interstitialTitle = "Advertisement";
    std::string caption;  ///< what the ad is for, under the title; empty shows nothing
    std::string watchHint = "Watch to the end to earn your reward";
    std::string skip = "Skip  \xE2\x80\xBA";
    std::string endsIn = "Ends in ";
};

/// Appends the cover for `ad` on an output of `size` pixels. `unscaledTime` animates it.
AdOverlayLayout PaintAdOverlay(const OnScreenAd& ad, Vec2 size, float unscaledTime, DrawList& out,
                               const AdOverlayWords& words = {});

}  // namespace hf
