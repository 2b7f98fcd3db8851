#include "game/board/BoardSupport.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/physics/Layers.h"
#include "platform/services/AdMediation.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/SaveService.h"

namespace board {

void SaveBoardNow() {
    if (auto* saves = hf::Engine::Current().services().saves.get()) saves->SaveAll();
}

void PlayHaptic(hf::HapticKind kind) {
    if (auto* haptics = hf::Engine::Current().services().haptics.get()) haptics->Play(kind);
}

bool IsRewardedReady(std::string_view placement) {
    auto* ads = hf::Engine::Current().services().ads.get();
    return ads && ads->IsRewardedReady(placement);
}

int RemoteInt(std::string_view key) {
    auto* remote = hf::Engine::Current().services().remoteConfig.get();
    return remote ? remote->GetInt(key, 0) : 0;
}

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
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace board
