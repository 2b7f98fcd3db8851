/*
 * Layer names live in one table of 32 strings indexed by layer number, and lookups search it from
 * layer 0 upwards. Define keeps the non-empty names unique, so a search has at most one match.
 * GetMask builds on NameToLayer, whose -1 for a miss is a number that LayerMask::With leaves out.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace hf {

namespace {

// A static inside the function is built on first use, so the table is ready whichever caller comes
// first.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

bool Layers::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Log::Info("Layers: cannot name layer " + std::to_string(layer) + " '" + std::string(name) +
                  "': layers are 0 to 31; name not defined.");
        return false;
    }
    if (name.empty()) {
        Log::Info("Layers: empty name for layer " + std::to_string(layer) + "; name not defined.");
        return false;
    }
    auto& names = Names();
    // The layer itself is skipped, so giving it the name it already has succeeds.
    for (int i = 0; i < LayerMask::kLayerCount; ++i) {
        if (i != layer && names[size_t(i)] == name) {
            Log::Info("Layers: name '" + std::string(name) + "' already belongs to layer " +
                      std::to_string(i) + "; layer " + std::to_string(layer) + " keeps its name.");
            return false;
        }
    }
    names[size_t(layer)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Unnamed layers hold "", so without the empty test an empty name would match the first
    // unnamed layer.
    for (int i = 0; i < LayerMask::kLayerCount; ++i)
        if (!name.empty() && names[size_t(i)] == name) return i;
    Log::Info("Layers: no layer is named '" + std::string(name) + "'.");
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= LayerMask::kLayerCount) return none;
    return Names()[size_t(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (auto n : names) m = m.With(NameToLayer(n));
    return m;
}

void Layers::Reset() {
    auto& names = Names();
    for (auto& n : names) n.clear();
    names[0] = "Default";
}

}  // namespace hf
