#pragma once
// The settings button: a click on the Button on its object shows the screen named "Settings".
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class ButtonSettings : public hf::Component {
public:
    static constexpr std::string_view kScreenName = "Settings";

    void OnClick();

    void Awake() override;
    void OnDestroy() override;

private:
    hf::Ref<hf::Button> button_;
    int clickConnection_ = 0;
};
