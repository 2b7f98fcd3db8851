/*
 * Small stateless helpers for the board code: layer lookup and mask trimming by name, strict JSON
 * integer reading and plain float formatting.
 */
#include "game/board/BoardSupport.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/physics/Layers.h"

namespace board {

// Returns the lowest layer with this name, or -1 if there is none.
int FindLayer(std::string_view name) {
    for (int layer = 0; layer < hf::LayerMask::kLayerCount; ++layer)
        if (hf::Layers::LayerToName(layer) == name) return layer;
    return -1;
}

hf::LayerMask Without(hf::LayerMask mask, std::initializer_list<std::string_view> names) {
    for (auto name : names) mask = mask.Without(FindLayer(name));
    return mask;
}

std::optional<int> AsInt32(const hf::Json& value) {
    // Unsigned values are checked first, before any conversion to a signed type: 2147483648 is
    // refused, not wrapped to a negative number.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(u);
    }
    if (!value.is_number_integer()) return std::nullopt;
    auto s = value.get<int64_t>();
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) return std::nullopt;
    return int(s);
}

std::string ShortestDecimal(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return "0";  // also for -0
    char buffer[64];
    // Fixed notation writes 100000 in full, without an exponent. Even the longest float stays
    // below 64 characters, so the conversion can't run out of room.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace board
