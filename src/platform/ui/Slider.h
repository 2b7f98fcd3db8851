#pragma once
#include "platform/core/Signal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace hf {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between minValue and maxValue, shown by a fill and a handle and set by pressing or
/// dragging along the slider's own rectangle. The value always lies within the range (when the
/// range shrinks it is clamped, and onValueChanged reports that).
class Slider : public Selectable, public DragHandler {
public:
    /// Its anchors follow the value: it spans from the start to the value along the direction.
    Ref<RectTransform> fillRect;
    /// Its anchors sit at the value along the direction.
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Every change of value, with the new value.
    Signal<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }
    /// 0..1 along the range; 0 when the range is empty.
    float normalizedValue() const;

    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetNormalizedValue(float n);

    void Start() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override {}
    bool UsesDragThreshold() const override { return false; }

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screenPoint);
    void UpdateVisuals();
    bool Horizontal() const;
    bool Reversed() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace hf
