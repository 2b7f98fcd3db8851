#pragma once
// The global switch of the haptics library (the platform's haptics service).
#include "game/framework/SingletonComponent.h"

class HapticManager final : public ZarnokGame::Singleton::SingletonComponent<HapticManager> {
public:
    /// Switches every haptic effect on or off; nothing without a haptics service.
    void SetHaptic(bool state);
};
