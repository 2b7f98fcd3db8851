#pragma once
// The counted interstitial of the decline buttons and its reset on earned rewards. "AdFrequency"
// counts declines since the last counted interstitial; the remote values set the pace:
//   "IS_FirstLevel"           below this current level declines neither show nor count;
//   "IS_Frequency"            declines that must have accumulated before one shows an interstitial;
//   "IS_ResetFreqOnRewarded"  1: an earned rewarded video sets the counter back to 0.
#include <string_view>

namespace InterstitialPacing {

/// One decline with interstitial `placement`: shows it (and resets the counter) when the counter
/// has reached "IS_Frequency" and one is ready; otherwise counts the decline. Returns whether an
/// interstitial was shown.
bool CountDecline(std::string_view placement);
/// After an earned rewarded video of the success screen or the progress panel.
void ResetOnRewarded();

}  // namespace InterstitialPacing
