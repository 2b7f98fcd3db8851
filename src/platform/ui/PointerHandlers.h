#pragma once
// Interfaces a component implements to receive the UI's pointer events. Events go to the object of
// the topmost graphic under the pointer, or to the nearest object above it that has an enabled
// component with the interface; there every enabled such component gets it, in component order.
#include "platform/input/PointerEvent.h"

namespace hf {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

/// Goes to the object that got the press, wherever the release happens.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

/// A press and its release on the same click handler.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};

/// A press that moves. The drag begins once the pointer has moved the event system's drag
/// threshold from the press (at the first move when UsesDragThreshold is false) and ends with the release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
    virtual void OnDrag(const PointerEvent& e) = 0;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace hf
