#pragma once
// The phone's back button (Escape on a desktop): closes the panel on top, as its close button
// does. A panel without one (a defeat, a victory, the connectivity guard) waits for its own answer,
// and with no panel open the press does nothing.
#include "platform/core/Component.h"

class BackButton : public hf::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// One press of the back button.
    void OnBack();

private:
    int connection_ = 0;
};
