#pragma once
// The leaderboard screen: shows the simulated leaderboard whenever it is opened, and closes itself
// one second after the rank animation has finished.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

class LeaderboardController : public hf::Component {
public:
    hf::Signal<> onAnimationFinished;

    static constexpr float kCloseDelay = 1;  ///< seconds, unscaled

    void OnFinished();

    void OnEnable() override;
    void OnDestroy() override;

private:
    int finishedConnection_ = 0;
    bool connected_ = false;
};
