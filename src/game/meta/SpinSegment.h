#pragma once
// One segment of the daily-spin wheel: its prize, and where the prize pieces leave from.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace hf {
class RectTransform;
class Text;
}  // namespace hf

enum class SpinSegmentType { Money = 0, Resource = 1, Item = 2 };

class SpinSegment : public hf::Component {
public:
    int Value = 0;
    SpinSegmentType Type = SpinSegmentType::Money;
    /// Picture of the prize pop-up (a sprite name).
    std::string Sprite;
    hf::Ref<hf::Text> text;
    hf::Ref<hf::RectTransform> image;

    /// The centre of `image` in screen pixels (the object's own position without one).
    hf::Vec3 imagePosition() const;
};
