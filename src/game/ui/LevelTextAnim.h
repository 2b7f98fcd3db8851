#pragma once
// Flies a level label onto a target over kMoveTime seconds while it settles to scale 1 and its
// background and text take targetColor. A label under a canvas flies to the target's place on the
// screen (through its anchored position); a world object moves to the target's world position.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelTextAnim : public hf::Component {
public:
    static constexpr float kMoveTime = 0.5f;

    hf::Ref<hf::GameObject> target;
    hf::Ref<hf::Image> bg;
    hf::Ref<hf::Text> textField;
    hf::Color targetColor = hf::Color::Black();

    /// Starts the flight; nothing without a target. Started by scene bindings.
    void MoveAnim();

    void OnDestroy() override;

private:
    hf::Tween ColorTo(hf::Graphic& graphic);
    std::vector<hf::Tween> tweens_;
};
