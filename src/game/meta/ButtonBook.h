#pragma once
#include "platform/core/Component.h"

/// Opens the hero card book, the screen named "Book".
class ButtonBook : public hf::Component {
public:
    void OnClick();
};
