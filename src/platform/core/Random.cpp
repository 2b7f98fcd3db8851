/*
 * Produces a repeatable stream of 32-bit words from a four-word state and shapes it into floats,
 * integers and points. Each draw advances the same state, so adding or reordering a call changes
 * what later calls receive.
 */
#include "platform/core/Random.h"

namespace hf {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// Advances x in place, so the two calls in Seed give different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32) | 1u;  // never all zero
}

uint32_t Random::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// The top 24 bits fit a float exactly, and the largest result, 16777215 / 16777216, stays below 1.
float Random::Value() { return (NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
    float u = (NextU32() >> 8) * (1.0f / 16777215.0f);  // [0, 1] inclusive
    return min + (max - min) * u;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint32_t span = uint32_t(maxExclusive - min);
    // Rejection sampling keeps the draw unbiased.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With a span of 6 the limit is 4294967292, a multiple of 6, so the four highest words are
    // drawn again.
    uint32_t r;
    do r = NextU32();
    while (r >= limit);
    return min + int(r % span);
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Points of the square outside the circle are retried, so the number of words consumed
        // varies from call to call.
        Vec2 v{Value() * 2 - 1, Value() * 2 - 1};
        if (v.x * v.x + v.y * v.y <= 1) return v;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
        if (v.SqrLength() <= 1) return v;
    }
}

}  // namespace hf
