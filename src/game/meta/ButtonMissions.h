#pragma once
// The button that opens the mission list; its alert dot shows while a completed mission waits to
// be claimed (checked each time the button is enabled and on every mission report, so a mission
// completed mid-battle shows at once).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ButtonMissions : public hf::Component {
public:
    hf::Ref<hf::GameObject> alert;

    /// Bound to the button's press: hides the alert.
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};
