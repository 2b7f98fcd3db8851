#pragma once
// Enters construction mode ("OnConstructionOpen"). With no resource the button is not
// interactable and shows its disabled look; with some it shows its alert until pressed.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hf {
class Button;
}

class ButtonConstruction : public hf::Component {
public:
    hf::Ref<hf::GameObject> alert;
    hf::Ref<hf::GameObject> disabledUI;
    /// The button control; the one on this object when left empty.
    hf::Ref<hf::Button> button;

    void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceChanged(int resource);
};
