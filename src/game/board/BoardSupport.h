#pragma once
// Small shared helpers of the merge board: the platform services it touches (each optional: an
// absent service skips its step) and the number formats of its labels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

#include "platform/physics/LayerMask.h"
#include "platform/services/Haptics.h"

namespace board {

/// Writes every changed save record now; called inside a player action's StorageTransaction so
/// the board it changed commits with the charge.
void SaveBoardNow();
/// Plays a haptic when the haptics service is installed.
void PlayHaptic(hf::HapticKind kind);
/// Whether the ad service is installed and has a rewarded video ready for `placement`.
bool IsRewardedReady(std::string_view placement);
/// The remote integer `key`; 0 when the key or the whole service is absent.
int RemoteInt(std::string_view key);
/// The layer named `name`, or -1, without logging (unnamed layers are normal in tests and tools).
int FindLayer(std::string_view name);
/// `mask` without the layers of these names (names that are not defined change nothing).
hf::LayerMask Without(hf::LayerMask mask, std::initializer_list<std::string_view> names);
/// `value` when it is a JSON integer that fits 32 bits.
std::optional<int> AsInt32(const hf::Json& value);
/// The shortest decimal text that reads back as `value`, never in exponent form: 1500, 2.5, 0.1.
std::string ShortestDecimal(float value);

}  // namespace board
