#pragma once
// What the video stand-in tells the player, in the player's language: what a watched video earns,
// never the placement's internal name.
#include <string>
#include <string_view>

#include "platform/render/AdOverlay.h"

namespace content {

/// The cover's words for `placement` in `language` ("en" or "tr"; anything else reads as English).
hf::AdOverlayWords AdWords(std::string_view placement, std::string_view language);

}  // namespace content
