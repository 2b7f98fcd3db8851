#pragma once
// What the money and resource counters share: a text with the compact amount, an icon that pulses
// when a flying piece lands, and a canvas that can be lifted above other screens for a while.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CurrencyDisplay : public hf::Component {
public:
    /// The counter's canvas; when empty, the nearest canvas above the component (found at Start).
    hf::Ref<hf::Canvas> parentCanvas;
    hf::Ref<hf::Text> textField;
    /// The icon pulse, built once at Start (when there is an icon) and replayed on demand.
    hf::Sequence seq;

    /// The compact text of `number` (the second argument is not used).
    static std::string Evaluate(float number, bool money = true);

    /// Raises the canvas to sorting order 1000 for `time` seconds of unscaled time. A call while an
    /// earlier one is still pending extends the lift and still restores the order from before both.
    void BringForward(float time);
    /// Where flying pieces aim: the centre of the icon (or of the counter itself when it has no
    /// icon) in screen pixels when it is on a screen-space canvas, else its world position.
    hf::Vec3 GetIconPosition() const;

    void Start() override;
    void OnDestroy() override;

    static constexpr int kForwardSortingOrder = 1000;

protected:
    virtual hf::Image* icon() const = 0;
    /// Replays the icon pulse from its start.
    void Pulse();
    void Write(float amount);

private:
    hf::Tween restore_;
    int restoreOrder_ = 0;
};
