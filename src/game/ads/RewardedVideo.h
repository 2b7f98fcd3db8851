#pragma once
// Rewarded videos for the screens that are not offer panels (the success screen, the progress
// panel): readiness, and a request whose answer reaches its owner exactly once.
#include <functional>
#include <string_view>

namespace hf {
class Component;
}

namespace RewardedVideo {

/// Whether the ad service is installed and has a video ready for `placement`.
bool IsReady(std::string_view placement);
/// Requests a video. `onResult` runs once, on the main loop, with whether the reward was earned;
/// never after `owner` has been destroyed, and never twice even if the service answers twice.
/// Without a service the answer is a failure, at once.
void Request(hf::Component& owner, std::string_view placement, std::function<void(bool success)> onResult);

}  // namespace RewardedVideo
