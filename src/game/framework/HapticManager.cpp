/*
 * Passes the player's haptics switch to the engine's haptics service.
 */
#include "game/framework/HapticManager.h"

#include "platform/services/Haptics.h"

void HapticManager::SetHaptic(bool state) {
    if (auto* haptics = engine().services().haptics.get()) haptics->SetEnabled(state);
}
