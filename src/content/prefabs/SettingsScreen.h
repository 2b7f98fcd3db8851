#pragma once
// The settings screen "Settings" (hidden until its button is pressed): the sliding toggles "Sound"
// and "Haptic" and a close button; and the settings button, at the top right below the counters,
// that opens it. Needs BuildScreenManagers in the same scene.
#include "content/prefabs/SortingOrders.h"

namespace content {

/// Sorting order of the settings screen: above the HUD, below flying payouts and the curtain.
inline constexpr int kSettingsScreenOrder = order::kScreen;

void BuildSettingsScreen();

}  // namespace content
