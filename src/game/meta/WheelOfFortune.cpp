/*
 * Swings the handle from 0 to minAngle, back, to maxAngle and back in an endless tween, and maps
 * its angle to a part. SetHandle keeps angle_ in step with the drawn rotation, so the update
 * callback, HandleAngle and Stop read the same value.
 */
#include "game/meta/WheelOfFortune.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"

float WOFPart::Normalize(float z) {
    // floor brings negative angles into range too: -90 becomes 270 and then -90, while 540 becomes
    // 180 and stays. The clamp holds rounding error inside 0 to 360.
    float a = std::clamp(z - std::floor(z / 360.0f) * 360.0f, 0.0f, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}

bool WOFPart::Contains(float angle) const {
    const float a = Normalize(angle);
    return minAngle <= a && a <= maxAngle;
}

std::optional<WOFPart> WheelOfFortune::PartAt(float angle) const {
    // Part ranges include both ends, so on a shared border the earlier part in the list wins.
    for (const WOFPart& p : parts)
        if (p.Contains(angle)) return p;
    return std::nullopt;
}

float WheelOfFortune::HandleAngle() const { return WOFPart::Normalize(angle_); }

void WheelOfFortune::SetHandle(float z) {
    angle_ = z;
    if (hf::GameObject* h = handle.get()) h->transform().SetLocalRotation(hf::Quat::Euler({0, 0, z}));
}

void WheelOfFortune::Start() {
    auto& tw = engine().tweens();
    hf::Ref<WheelOfFortune> self(this);
    auto leg = [&tw, setHandle = hf::IfAlive(this, &WheelOfFortune::SetHandle)](float from, float to,
                                                                                hf::Ease ease) {
        return tw.Virtual(from, to, 0.5f, setHandle).SetEase(ease);
    };
    handleSequence = tw.NewSequence()
                         .Append(leg(0, minAngle, hf::Ease::OutCubic))
                         .Append(leg(minAngle, 0, hf::Ease::InCubic))
                         .Append(leg(0, maxAngle, hf::Ease::OutCubic))
                         .Append(leg(maxAngle, 0, hf::Ease::InCubic));
    handleSequence.SetLoops(-1)
        .SetLink(gameObject().handle())
        .OnUpdate([self] {
            WheelOfFortune* w = self.get();
            if (!w) return;
            if (auto part = w->PartAt(w->angle_)) w->OnPartChanged.Emit(*part);
        });
}

void WheelOfFortune::OnDestroy() { handleSequence.Kill(); }

std::optional<WOFPart> WheelOfFortune::Stop() {
    // angle_ keeps the last value the tween set.
    handleSequence.Kill();
    return PartAt(angle_);
}
