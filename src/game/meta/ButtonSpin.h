#pragma once
// The menu button of the daily spin: its alert dot shows while a spin is available.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DailySpinTimer;

class ButtonSpin : public hf::Component {
public:
    hf::Ref<DailySpinTimer> timer;
    hf::Ref<hf::GameObject> alert;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAlert(bool on);
    int readyConnection_ = 0, setConnection_ = 0;
};
