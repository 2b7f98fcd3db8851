#pragma once
// The hold-to-build control: pressing it starts the builder's hold, releasing it (anywhere) ends
// it. Put it on a UI element with a graphic that catches the pointer.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerHandlers.h"

class Builder;

class BuildControl : public hf::Component, public hf::PointerDownHandler, public hf::PointerUpHandler {
public:
    hf::Ref<Builder> builder;

    void OnPointerDown(const hf::PointerEvent& e) override;
    void OnPointerUp(const hf::PointerEvent& e) override;
    /// A hold must not outlive the control (the screen closing under the finger).
    void OnDisable() override;

private:
    bool pressed_ = false;
};
