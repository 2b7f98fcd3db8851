#pragma once
// Not a step: a hand that taps, from the moment its scene starts, beside a turret platform.
#include "game/tutorial/TutorialHand.h"
#include "platform/core/Component.h"

class TurretTutorial : public hf::Component {
public:
    static constexpr hf::Vec2 kTapAt{90, 230};
    hf::Ref<ZarnokGame::TutorialSystem::TutorialHand> hand;
    void Start() override;
};
