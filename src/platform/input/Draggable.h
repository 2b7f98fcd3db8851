#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/input/DropHandler.h"

namespace hf {

/// An object the pointer can pick up (through its collider, see DragController), drag on the
/// horizontal plane y = `height` under the finger, and let go. While not held it glides back to
/// its home point, unless `snapBack` is off. A disabled draggable cannot be picked up and does not
/// glide; disabling or destroying a held one ends the drag without callbacks.
class Draggable : public Component {
public:
    float height = 0;    ///< world y of the drag plane
    float damping = 10;  ///< snap-back rate, 1/s: the gap shrinks by exp(-damping * dt), unscaled dt
    bool snapBack = true;
    uint32_t dropMask = ~0u;  ///< layers the drop query considers; bit i is layer i

    /// Picked up by the pointer.
    Signal<> OnSelected;
    /// Let go: after the drop handlers of the target, if any. A listener may move the home point or
    /// turn snap-back off to keep the object where it is.
    Signal<const DropResult&> OnReleased;

    /// World position the object glides back to; its position when it starts unless set before.
    Vec3 home() const { return home_; }
    void SetHome(Vec3 world);
    bool held() const { return held_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class DragController;
    Vec3 home_;
    bool homeSet_ = false;
    bool held_ = false;
};

}  // namespace hf
