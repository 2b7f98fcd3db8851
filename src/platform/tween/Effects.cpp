/*
 * Computes punch, shake and jump motion as pure functions of progress p. Nothing is stored between
 * calls: shake randomness comes from hashing a seed, so the same arguments give the same offset in
 * whatever order p is sampled. Punch and shake are zero at both ends.
 */
#include "platform/tween/Effects.h"

#include <algorithm>
#include <cmath>

namespace hf::effects {
namespace {

float HashUnit(uint32_t seed, uint32_t n) {  // [-1, 1]
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2.
    return static_cast<float>(Hash(seed, n) >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

Vec3 RandomDirection(uint32_t seed, uint32_t n) {
    // Three consecutive indices per n, so different directions share no hash input.
    Vec3 v{HashUnit(seed, n * 3), HashUnit(seed, n * 3 + 1), HashUnit(seed, n * 3 + 2)};
    Vec3 d = v.Normalized();
    return d.SqrLength() > 0 ? d : Vec3::Right();
}

Vec3 ShakePoint(int j, int swings, uint32_t seed, Vec3 strength, float randomness) {
    if (j <= 0 || j > swings) return {};
    Vec3 axis = RandomDirection(seed, 0) * ((j % 2 == 1) ? 1.0f : -1.0f);
    // Randomness 0 swings back and forth along one axis, 180 makes each direction fully random.
    float r = randomness / 180.0f;
    Vec3 dir = (axis * (1 - r) + RandomDirection(seed, static_cast<uint32_t>(j)) * r).Normalized();
    if (dir.SqrLength() == 0) dir = axis;
    // With 4 swings the points scale by 1, 0.75, 0.5 and 0.25.
    float decay = 1.0f - static_cast<float>(j - 1) / static_cast<float>(swings);
    return Scale(dir, strength) * decay;
}

}  // namespace

uint32_t Hash(uint32_t seed, uint32_t n) {
    uint32_t x = seed ^ (n * 0x9e3779b9u);
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

int Swings(int vibrato, float duration) {
    // Vibrato 10 over 0.25 s gives 2.5, rounded to 3; the minimum of 1 keeps later divisions by
    // the count valid.
    long s = std::lround(static_cast<double>(std::max(vibrato, 0)) * duration);
    return static_cast<int>(std::clamp(s, 1L, 10000L));
}

float PunchWave(float p, int swings, float elasticity) {
    if (p >= 1 || p <= 0) return 0;
    float phase = p * static_cast<float>(swings);
    // Rounding can lift phase to swings when p is just below 1, hence the cap.
    int k = std::min(static_cast<int>(phase), swings - 1);
    float f = phase - static_cast<float>(k);
    float amplitude = static_cast<float>(swings - k) / static_cast<float>(swings);
    float side = (k % 2 == 0) ? 1.0f : -elasticity;
    // With 4 swings, elasticity 0.5 and p 0.375: k is 1, f 0.5, the result -0.375.
    return std::sin(kPi * f) * amplitude * side;
}

Vec3 ShakeOffset(float p, int swings, uint32_t seed, Vec3 strength, float randomness) {
    if (p >= 1 || p <= 0) return {};
    // One segment more than swings, since the path also returns from the last point to zero.
    int segments = swings + 1;
    float phase = p * static_cast<float>(segments);
    int k = std::min(static_cast<int>(phase), segments - 1);
    float f = phase - static_cast<float>(k);
    f = f * f * (3 - 2 * f);
    Vec3 a = ShakePoint(k, swings, seed, strength, randomness);
    Vec3 b = ShakePoint(k + 1, swings, seed, strength, randomness);
    return a + (b - a) * f;
}

Vec3 JumpPoint(Vec3 start, Vec3 target, float p, float strength, int jumps) {
    const float n = static_cast<float>(std::max(jumps, 1));
    float u = std::clamp(p, 0.0f, 1.0f) * n;
    u = u >= n ? 1.0f : u - std::floor(u);
    // w runs 1, 0, 1 across a hop, so height is a parabola: a quarter through, w is 0.5 and height
    // 0.75 of strength.
    float w = 2 * std::abs(0.5f - u);
    // p is unclamped here, so an overshooting ease carries past the target at zero hop height.
    Vec3 r = start + (target - start) * p;
    r.y += strength * (1 - w * w);
    return r;
}

}  // namespace hf::effects
