#pragma once
// Keeps a UI rectangle inside the screen's safe area (clear of notches and rounded corners): at
// creation its anchors become the safe area's corners as fractions of the screen. Needs the
// device service; without it, or on an object without RectTransform, nothing changes.
#include "platform/core/Component.h"

class SafeArea : public hf::Component {
public:
    /// How much of the top inset, in the device screen's pixels, the layout's own top margin
    /// already leaves free: a shallower notch moves nothing, a deeper one only by the rest.
    float topAllowance = 0;

    void Awake() override { Apply(); }
    /// Sets the anchors from the device's safe area now (again after changing topAllowance).
    void Apply();
};
