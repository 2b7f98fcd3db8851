#pragma once
// A claim's reward: credited at once, so the caller's storage transaction commits it with the
// claim, and shown as flying pieces that credit nothing when they land.
#include "platform/core/Math.h"

enum class ClaimCurrency { Money, Resource };

/// `source` in screen pixels with `uiSpace`, else a world point (zero: the centre of the screen).
void PayClaim(ClaimCurrency currency, int pieces, float value, hf::Vec3 source, float scatterRange, bool uiSpace);
