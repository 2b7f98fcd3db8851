#pragma once
// Facts about the device: language, screen, safe area, internet reachability.
#include <string>

#include "platform/core/Math.h"

namespace hf {

/// A screen rectangle in pixels, origin at the bottom-left corner, y up (as UI anchors count).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    /// The system language as a lower-case ISO 639 code ("en", "tr"); "en" when unknown.
    virtual std::string language() const = 0;
    /// Screen size in pixels.
    virtual Vec2 screenSize() const = 0;
    /// The part of the screen not covered by notches and rounded corners; inside the screen.
    virtual ScreenRect safeArea() const = 0;
    virtual bool internetReachable() const = 0;
};

}  // namespace hf
