#pragma once
// The small world-space bar of a base or a creature: `bar` is scaled along x to the background's
// width times the filled fraction, clamp(value / maxValue, 0, 1). Without `bar` or `background` the
// value is still stored and nothing is drawn.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Tween.h"

class HealthBar : public hf::Component {
public:
    /// Its shape's width (size.x) is the length of a full bar.
    hf::Ref<hf::ShapeRenderer> background;
    /// The object whose local x scale shows the fill; its shape should grow from its origin.
    hf::Ref<hf::GameObject> bar;
    float maxValue = 1;

    float Value() const { return value_; }
    /// Stores the value (it may go below zero) and animates the bar to it over 0.1 s.
    void SetValue(float value);
    /// maxValue and Value become `health`.
    void Init(float health);
    /// Stores the value and sizes the bar at once.
    void Set(float health);

    void OnDestroy() override;

private:
    float TargetScaleX() const;

    float value_ = 0;
    hf::Tween seq_;
};
