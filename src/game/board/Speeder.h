#pragma once
// The battle's speed factor. A tap on the speed button sets `boostedSpeed` for `boostDuration`
// seconds of real time after the latest tap; the speed video offer runs a longer boost mode with
// its own factor, during which taps are ignored. Every change is broadcast as "OnSpeedChanged".
// Every 10 s (game time) it asks the offer manager to show "RV_Speed".
#include "game/framework/SingletonComponent.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

class Speeder final : public ZarnokGame::Singleton::SingletonComponent<Speeder> {
public:
    static constexpr float kOfferPeriod = 10;

    float startSpeed = 1;
    float boostedSpeed = 2;
    /// Seconds, real time.
    float boostDuration = 1;
    /// Shown while any boost runs.
    hf::Ref<hf::GameObject> speedBoostEffect;
    float currentSpeed = 1;
    bool boostModeActive = false;

    /// The factor in force (of the instance, found or created).
    static float Speed();

    /// The speed button's tap.
    void Boost();
    /// The speed video offer: factor `speed` for `duration` seconds of real time.
    void ActivateBoostMode(float speed, float duration);

    void Start() override;
    void OnDestroy() override;

private:
    void SetSpeed(float speed);
    void SetEffect(bool shown);

    hf::Tween endTimer_;
};
