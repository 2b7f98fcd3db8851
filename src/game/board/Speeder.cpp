/*
 * Holds one speed factor and one timer that puts it back to startSpeed. Boost and
 * ActivateBoostMode both set the factor, show the effect and replace endTimer_, so at most one
 * reset is pending.
 */
#include "game/board/Speeder.h"

#include "game/framework/EventManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"

using ZarnokGame::EventSystem::EventManager;

float Speeder::Speed() { return Instance().currentSpeed; }

void Speeder::Start() {
    currentSpeed = startSpeed;
    InvokeRepeating([] { OfferManager::Instance().ShowOffer("RV_Speed"); }, kOfferPeriod, kOfferPeriod);
}

void Speeder::OnDestroy() { endTimer_.Kill(); }

void Speeder::SetSpeed(float speed) {
    currentSpeed = speed;
    EventManager::TriggerEvent(Events::OnSpeedChanged, speed);
}

void Speeder::SetEffect(bool shown) {
    if (hf::GameObject* effect = speedBoostEffect.get()) effect->SetActive(shown);
}

void Speeder::Boost() {
    if (boostModeActive) return;
    SetSpeed(boostedSpeed);
    SetEffect(true);
    // A new tap restarts the wait: with a duration of 1, taps at 0 s and 0.6 s end the boost at
    // 1.6 s.
    endTimer_.Kill();
    endTimer_ = engine().tweens().DelayedCall(boostDuration, [this] {
        SetEffect(false);
        SetSpeed(startSpeed);
    });
    endTimer_.SetLink(gameObject().handle());
    MissionManager::Instance().Progress(MissionTrigger::Tap, 1);
}

void Speeder::ActivateBoostMode(float speed, float duration) {
    boostModeActive = true;
    SetSpeed(speed);
    SetEffect(true);
    // A tap's pending reset would otherwise cut this boost short.
    endTimer_.Kill();
    endTimer_ = engine().tweens().DelayedCall(duration, [this] {
        boostModeActive = false;
        SetEffect(false);
        SetSpeed(startSpeed);
    });
    endTimer_.SetLink(gameObject().handle());
}
