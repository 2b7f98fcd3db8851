#pragma once
// Taps on world objects. Takes the presses that neither the UI nor the drag-and-drop set took
// (it listens after both): a press whose ray meets a collider of an object with an enabled
// TapTarget (on the object or above it), released over the same target, fires that target's
// onTap. A disabled collider is not tapped. One per scene is enough.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/PointerReceiver.h"

class TapTarget;

class TapInput : public hf::Component, public hf::PointerReceiver {
public:
    /// Listens right after the drag-and-drop set.
    static constexpr int kOrder = 110;

    /// Layers whose colliders can be tapped; bit i is layer i.
    uint32_t tapMask = ~0u;

    bool OnPointerDown(const hf::PointerEvent& e) override;
    void OnPointerMove(const hf::PointerEvent&, bool) override {}
    void OnPointerUp(const hf::PointerEvent& e, bool owner) override;
    hf::GameObject* PressedObject() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    TapTarget* TargetAt(hf::Vec2 screenPoint) const;

    hf::Ref<TapTarget> pressed_;
    bool registered_ = false;
};
