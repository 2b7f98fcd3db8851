/*
 * Slides the element between two x positions when the requirement's result flips. isActive
 * remembers the side last chosen, so a repeated event with the same result starts no new tween.
 */
#include "game/economy/ButtonActivate.h"

#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeRequirement.h"
#include "game/framework/EventManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonActivate::OnEnable() {
    EventManager::StartListening(Events::OnUpgrade, this, &ButtonActivate::OnUpgrade);
    // Catches up with upgrades made while this was disabled; the handler ignores its argument, so
    // null will do.
    OnUpgrade(nullptr);
}

void ButtonActivate::OnDisable() {
    EventManager::StopListening(Events::OnUpgrade, this, &ButtonActivate::OnUpgrade);
}

void ButtonActivate::OnDestroy() { tween_.Kill(); }

void ButtonActivate::OnUpgrade(ZarnokGame::UpgradeSystem::Upgrade*) {
    if (!upgrade || !requirement) return;
    const bool met = requirement->Evaluate(upgrade->level);
    // When the result agrees with isActive neither branch runs, and the element stays where it is.
    if (!met && !isActive) Active();
    else if (met && isActive) DeActive();
}

void ButtonActivate::Active() {
    isActive = true;
    MoveTo(activeXPos);
}

void ButtonActivate::DeActive() {
    isActive = false;
    MoveTo(deActiveXPos);
}

void ButtonActivate::MoveTo(float x) {
    tween_.Kill();
    hf::Vec3 p = transform().position();
    tween_ = hf::MoveTo(transform(), {x, p.y, p.z}, animationTime);
}
