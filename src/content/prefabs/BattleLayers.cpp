/*
 * Gives the battle's three layer names a number each, preferring a fixed one but not taking over a
 * number already named.
 */
#include "content/prefabs/BattleLayers.h"

#include <string_view>

#include "platform/physics/Layers.h"

namespace content {
namespace {

bool IsNamed(std::string_view name) {
    for (int l = 0; l < hf::LayerMask::kLayerCount; ++l)
        if (hf::Layers::LayerToName(l) == name) return true;
    return false;
}

void DefineOnFreeLayer(std::string_view name, int preferred) {
    if (IsNamed(name)) return;
    if (hf::Layers::LayerToName(preferred).empty()) {
        hf::Layers::Define(preferred, name);
        return;
    }
    // If 14 is taken, "Player" gets the lowest unnamed number from 1 up, so look layers up by
    // name.
    for (int l = 1; l < hf::LayerMask::kLayerCount; ++l)
        if (hf::Layers::LayerToName(l).empty()) {
            hf::Layers::Define(l, name);
            return;
        }
}

}  // namespace

void DefineBattleLayers() {
    DefineOnFreeLayer("Player", 14);
    DefineOnFreeLayer("Enemy", 15);
    DefineOnFreeLayer("EnemyBase", 16);
}

}  // namespace content
