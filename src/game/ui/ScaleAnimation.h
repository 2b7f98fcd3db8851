#pragma once
// A scale pulse: after AnimDelay, the local scale swings from the scale it had when the pulse was
// asked for towards that plus scaleValue along AnimCurve (AnimTime seconds, curve not clamped),
// then back along the same curve. A pulse asked for while one runs is ignored; a looping pulse
// asks for the next as soon as it ends. Scaled game time; the pulse stops when disabled, leaving the
// rest scale (startScale when shouldSaveStartScale, else 1).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/tween/Curve.h"

class ScaleAnimation : public hf::Component {
public:
    /// Factor over normalised time 0..1.
    hf::Curve AnimCurve = hf::Curve::EaseInOut01();
    float AnimDelay = 0;  ///< seconds
    float AnimTime = 0.5f;  ///< seconds per phase; 0 or less: the pulse ends right after the delay
    hf::Vec3 scaleValue{0.1f, 0.1f, 0.1f};
    /// Rest scale: the local scale recorded at start (else 1, 1, 1).
    bool shouldSaveStartScale = false;
    bool looping = false;
    /// True while a pulse runs.
    bool onAnim = false;
    /// Pulse by itself at start / at every enabling.
    bool onAwake = false;
    bool onEnable = false;

    void StartScaleAnim();
    /// One pulse (the routine StartScaleAnim runs).
    hf::Routine ScaleAnim(float delay, float time, hf::Vec3 initScale, hf::Curve curve);

    hf::Vec3 StartScale() const { return startScale_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    hf::Vec3 RestScale() const { return shouldSaveStartScale ? startScale_ : hf::Vec3::One(); }

    hf::RoutineId routine_;
    // Zero until recorded: a pulse that starts before the recording rests at zero, as documented.
    hf::Vec3 startScale_{};
};
