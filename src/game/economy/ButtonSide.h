#pragma once
// Opens the side upgrade screen ("SideUpgrade").
#include "platform/core/Component.h"

class ButtonSide : public hf::Component {
public:
    static constexpr const char* kScreen = "SideUpgrade";
    void OnClick();
};
