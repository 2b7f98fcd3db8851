#pragma once
// The daily-reward screen: opens by itself once per game start (the level selector arms the flag
// "ShowDailyReward"; a first-time player meets it after the tutorial), popping up once the streak
// has answered; the daily-rewards button opens it at any time.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class PopupRewardHandler;

class CanvasDailyReward : public hf::Component {
public:
    hf::Ref<PopupRewardHandler> _popupRewardHandler;
    /// The pop-up that scales in (this object when empty).
    hf::Ref<hf::GameObject> popup;
    hf::Vec3 _scale{1, 1, 1};
    /// Off: the screen opens only from its button, and leaves the flag for a screen that has it on.
    bool showOncePerStart = true;

    static constexpr const char* kFlag = "ShowDailyReward";

    /// Shows the screen now (the button), scaling the pop-up in once the streak answers.
    void Open();
    void Close();
    void OnReady();

    void Start() override;
    void OnDestroy() override;

private:
    hf::GameObject& PopupObject();
    int readyConnection_ = 0;
    bool connected_ = false;
};
