#pragma once
// The game's one seeded generator (xoshiro128**). Same seed, same sequence on every machine.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace hf {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform float in [min, max].
    float Range(float min, float max);
    /// Uniform int in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// In-place shuffle from the last element down: while n > 1, pick k in [0, n), decrease n, swap k and n.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

private:
    uint32_t s_[4];
};

}  // namespace hf
