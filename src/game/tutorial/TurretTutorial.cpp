/*
 * Starts the hand's tap at kTapAt; without a hand, nothing happens.
 */
#include "game/tutorial/TurretTutorial.h"

void TurretTutorial::Start() {
    if (auto* h = hand.get()) h->ClickAnimation(kTapAt);
}
