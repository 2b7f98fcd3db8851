#pragma once
// Continues the game after a won level: raises the current level by one, closes the loading
// curtain and opens the village 0.6 s later (unscaled). Acts once per scene, however many paths
// through the success and progress panels reach it.
#include "platform/core/Component.h"

class ButtonSuccess : public hf::Component {
public:
    void OnClick();
    bool Clicked() const { return clicked_; }

private:
    bool clicked_ = false;
};
