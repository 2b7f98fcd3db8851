#pragma once
#include "platform/input/PointerEvent.h"

namespace hf {

class GameObject;

/// A layer that pointer events pass through (the UI, then the world). Receivers are asked in
/// ascending order; the first whose OnPointerDown returns true owns the press and later receivers
/// do not see that down. Every receiver sees every move and release, told whether it owns the press.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual bool OnPointerDown(const PointerEvent& e) = 0;
    virtual void OnPointerMove(const PointerEvent& e, bool owner) = 0;
    virtual void OnPointerUp(const PointerEvent& e, bool owner) = 0;
    /// The object the press it owns landed on, so a script can say what took a touch; nullptr
    /// when it cannot tell.
    virtual GameObject* PressedObject() const { return nullptr; }
};

}  // namespace hf
