#pragma once
// Plays the click sound whenever the Button on its object is clicked.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class ButtonSound : public hf::Component {
public:
    /// AudioManager's clickSound.
    void Click();

    void Awake() override;
    void OnDestroy() override;

private:
    hf::Ref<hf::Button> button_;
    int clickConnection_ = 0;
};
