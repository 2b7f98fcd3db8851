#pragma once
// Keeps a UI rectangle inside the screen's safe area (clear of notches and rounded corners): at
// creation its anchors become the safe area's corners as fractions of the screen. Needs the
// device service; without it, or on an object without RectTransform, nothing changes.
#include "platform/core/Component.h"

class SafeArea : public hf::Component {
public:
    void Awake() override;
};
