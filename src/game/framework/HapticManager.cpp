/*
 * Passes the switch on to the haptics service, if one is installed.
 */
#include "game/framework/HapticManager.h"
#include "game/framework/Platform.h"

#include "platform/services/Haptics.h"

void HapticManager::SetHaptic(bool state) {
    if (auto* haptics = Platform::Haptics()) haptics->SetEnabled(state);
}
