#pragma once
// A pointer swinging over angular parts, each with a multiplier: it reports the part under it on
// every update of the swing, and Stop() ends the swing on the part it points at.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"

/// Angles in degrees, in (-180, 180].
struct WOFPart {
    float minAngle = 0, maxAngle = 0;
    float multiplier = 2;

    /// `angle` normalised to (-180, 180] lies within [minAngle, maxAngle].
    bool Contains(float angle) const;
    /// z degrees to (-180, 180].
    static float Normalize(float z);
};

class WheelOfFortune : public hf::Component {
public:
    hf::Ref<hf::GameObject> handle;
    float minAngle = -60, maxAngle = 60;
    std::vector<WOFPart> parts;
    hf::Signal<const WOFPart&> OnPartChanged;
    hf::Sequence handleSequence;

    /// Ends the swing; the first part containing the handle's angle, if any.
    std::optional<WOFPart> Stop();
    /// The first part containing `angle`, if any.
    std::optional<WOFPart> PartAt(float angle) const;
    float HandleAngle() const;

    void Start() override;
    void OnDestroy() override;

private:
    void SetHandle(float z);
    float angle_ = 0;
};
