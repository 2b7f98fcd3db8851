#pragma once
// A panel element that slides in (to activeXPos) while `requirement` is not met at its upgrade's
// level and back out (to deActiveXPos) once it is, re-checked on every "OnUpgrade".
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace ZarnokGame::UpgradeSystem {
class Upgrade;
class UpgradeRequirement;
}  // namespace ZarnokGame::UpgradeSystem

class ButtonActivate : public hf::Component {
public:
    ZarnokGame::UpgradeSystem::Upgrade* upgrade = nullptr;
    ZarnokGame::UpgradeSystem::UpgradeRequirement* requirement = nullptr;
    float animationTime = 0.3f;  ///< seconds
    float activeXPos = 0;        ///< world x
    float deActiveXPos = 0;      ///< world x
    bool isActive = false;

    void OnUpgrade(ZarnokGame::UpgradeSystem::Upgrade* u);
    void Active();
    void DeActive();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MoveTo(float x);
    hf::Tween tween_;
};
