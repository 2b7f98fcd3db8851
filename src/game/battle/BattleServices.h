#pragma once
// The battle's few reaches into other subsystems that only give feedback or read shared state,
// gathered so that each battle class states what it needs without repeating the look-ups.
#include "platform/services/Haptics.h"

namespace BattleServices {

enum class Sound { Drop, Lose, Win, Hit };

/// The game speed factor in force (1 normally).
float GameSpeed();
/// True when a level manager has started and reports a boss level.
bool IsBossLevel();
/// Plays a haptic through the platform library; nothing when there is none.
void Haptic(hf::HapticKind kind);
/// Plays one of the battle's one-shot sounds on the shared source, when the audio manager exists.
void Play(Sound sound);

}  // namespace BattleServices
