/*
 * Goes from build index n to n + 1; without an active scene nothing loads.
 */
#include "game/framework/SplashScreen.h"

#include "platform/engine/Engine.h"

void SplashScreen::Start() {
    if (hf::Scene* active = engine().activeScene()) engine().LoadScene(active->buildIndex() + 1);
}
