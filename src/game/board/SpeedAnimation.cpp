#include "game/board/SpeedAnimation.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"

void SpeedAnimation::OnEnable() {
    sequence_.Kill();
    hf::Sequence seq = engine().tweens().NewSequence();
    for (auto& arrow : arrows)
        if (hf::GameObject* a = arrow.get()) seq.Append(hf::ScaleTo(a->transform(), hf::Vec3::One(), kStepSeconds));
    // A restarting loop puts every chevron back to the scale it had when the loop began.
    seq.SetLoops(-1, hf::LoopType::Restart).SetLink(gameObject().handle());
    sequence_ = seq;
}

void SpeedAnimation::OnDisable() {
    sequence_.Kill();
    for (auto& arrow : arrows)
        if (hf::GameObject* a = arrow.get()) a->transform().SetLocalScale(hf::Vec3::Zero());
}

void SpeedAnimation::OnDestroy() { sequence_.Kill(); }
