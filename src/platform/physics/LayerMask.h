#pragma once
// A set of physics layers (0..31) as a bit mask. Queries take one to choose which colliders they see.
#include <cstdint>
#include <initializer_list>

namespace hf {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    uint32_t value = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    /// The mask of the given layers; numbers outside 0..31 (such as the -1 of an unknown layer name) are left
    /// out.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask m;
        for (int l : layers) m = m.With(l);
        return m;
    }

    /// False for a layer outside 0..31: such an object is in no mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1u);
    }
    constexpr LayerMask With(int layer) const {
        return layer >= 0 && layer < kLayerCount ? LayerMask{value | (1u << layer)} : *this;
    }
    constexpr LayerMask Without(int layer) const {
        return layer >= 0 && layer < kLayerCount ? LayerMask{value & ~(1u << layer)} : *this;
    }

    constexpr LayerMask operator|(LayerMask o) const { return {value | o.value}; }
    constexpr LayerMask operator&(LayerMask o) const { return {value & o.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace hf
