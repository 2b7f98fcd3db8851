#pragma once
// Implemented by a component that wants the animation events of an Animator on the same object.
#include <string_view>

namespace hf {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// Called during the Animator's Update, once per pass of the clip over the event's moment.
    /// `function` is the event's function name; it lives only for the call.
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace hf
