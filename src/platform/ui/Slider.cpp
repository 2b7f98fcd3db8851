/*
 * Keeps a number inside a range, draws it as anchors on a fill and a handle, and turns pointer
 * positions back into that number. Changes to the value or the range end in Set, which clamps,
 * rounds, redraws and then emits. A press or drag becomes a 0..1 fraction in SetFromPointer and
 * goes on through SetNormalizedValue. A new direction or rectangle shows at the next
 * UpdateVisuals, since those are plain fields.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace hf {

bool Slider::Horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (std::abs(max_ - min_) < 1e-12f) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(min_, max_, Clamp01(n)));
}

void Slider::Set(float v, bool notify) {
    // The bounds may be set in either order, and std::clamp needs lo <= hi.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN would pass through std::clamp and differ even from itself, so it would count as a change
    // each time.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Emitted last, so a listener that reads value() already sees the new one.
    if (changed && notify) onValueChanged.Emit(v);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Horizontal() ? 0 : 1;
    auto along = [axis](Vec2& v) -> float& { return axis == 0 ? v.x : v.y; };
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        if (Reversed()) {
            // With n = 0.25 a reversed fill spans 0.75 to 1, a forward one 0 to 0.25.
            along(fill->anchorMin) = 1 - n;
        } else {
            along(fill->anchorMax) = n;
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        float at = Reversed() ? 1 - n : n;
        along(handle->anchorMin) = at;
        along(handle->anchorMax) = at;
    }
}

void Slider::SetFromPointer(Vec2 p) {
    if (!IsInteractable()) return;
    Rect r = RectTransform::ScreenRectOf(gameObject());
    float length = Horizontal() ? r.width : r.height;
    if (length <= 0) return;
    float n = Horizontal() ? (p.x - r.x) / r.width : (p.y - r.y) / r.height;
    n = Clamp01(n);
    // Right to left, a press 30% from the left edge gives 0.7.
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnBeginDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

}  // namespace hf
