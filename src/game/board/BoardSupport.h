#pragma once
// Small shared helpers of the merge board: layer look-ups, the integers of its records and the
// number formats of its labels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

#include "platform/physics/LayerMask.h"

namespace board {

/// The layer named `name`, or -1, without logging (unnamed layers are normal in tests and tools).
int FindLayer(std::string_view name);
/// `mask` without the layers of these names (names that are not defined change nothing).
hf::LayerMask Without(hf::LayerMask mask, std::initializer_list<std::string_view> names);
/// `value` when it is a JSON integer that fits 32 bits.
std::optional<int> AsInt32(const hf::Json& value);
/// The shortest decimal text that reads back as `value`, never in exponent form: 1500, 2.5, 0.1.
std::string ShortestDecimal(float value);

}  // namespace board
