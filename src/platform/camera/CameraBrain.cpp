/*
 * Each LateUpdate picks a virtual camera, lets it update its own pose, blends toward that pose if
 * a switch is under way, and adds noise before writing the result to this object's transform. The
 * pose without noise is kept between frames as the start of the next blend. Noise comes from
 * hashing whole-numbered cells of scaled time and easing between neighbours.
 */
#include "platform/camera/CameraBrain.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace hf {

namespace {

// The halves meet at 0.5: 4 * 0.125 = 0.5. At t = 0.75 the result is 1 - 0.125 / 2 = 0.9375.
float EaseInOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }

float Hash01(uint32_t x) {
    // A small integer mix (lowbias32) mapped to [-1, 1].
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return float(x) / 2147483647.5f - 1.0f;
}

/// Smooth value noise in [-1, 1], one independent curve per channel.
float ValueNoise(double t, uint32_t seed, uint32_t channel) {
    double cell = std::floor(t);
    float f = float(t - cell);
    auto i = uint32_t(int64_t(cell));
    uint32_t key = seed * 0x9e3779b9u + channel * 0x85ebca6bu;
    // The right end of one cell hashes the same key as the left end of the next, so the curve has
    // no jumps at cell borders.
    float a = Hash01(key ^ (i * 0xc2b2ae35u)), b = Hash01(key ^ ((i + 1) * 0xc2b2ae35u));
    // This weight has zero slope at 0 and 1, which avoids kinks where cells meet.
    float u = f * f * (3 - 2 * f);
    return Lerp(a, b, u);
}

}  // namespace

float CameraBrain::blendProgress() const {
    if (!blending_) return 1;
    return blendTime > 0 ? Clamp01(blendElapsed_ / blendTime) : 1;
}

void CameraBrain::LateUpdate() {
    const float dt = ignoreTimeScale ? time().unscaledDeltaTime : time().deltaTime;
    VirtualCamera* best = VirtualCamera::Pick();
    if (!best) {
        live_ = nullptr;
        // Forgetting the previous camera makes the next one appear at once, without a blend.
        hadLive_ = false;
        blending_ = false;
        return;
    }

    Transform& t = transform();
    if (best != live_.get()) {
        // Blend from the pose last shown (mid-blend too), so a switch never jumps.
        blending_ = hadLive_ && shown_ && blendTime > 0;
        blendElapsed_ = 0;
        fromPosition_ = shownPosition_;
        fromRotation_ = shownRotation_;
        live_ = best;
        hadLive_ = true;
        best->UpdatePose(dt, true);
    } else {
        best->UpdatePose(dt, false);
    }

    Vec3 position = best->transform().position();
    Quat rotation = best->transform().rotation();
    if (blending_) {
        // The target pose is read anew each frame, so a blend follows a moving camera. At
        // blendTime the weight is 1, and the blend ends on the target itself.
        blendElapsed_ += dt;
        float e = EaseInOutCubic(Clamp01(blendElapsed_ / blendTime));
        position = Lerp(fromPosition_, position, e);
        rotation = Slerp(fromRotation_, rotation, e);
        if (blendElapsed_ >= blendTime) blending_ = false;
    }
    // Stored before the noise is added; otherwise a blend would start from a shaken pose and have
    // noise applied on top again.
    shownPosition_ = position;
    shownRotation_ = rotation;
    shown_ = true;

    noiseTime_ += dt;
    const float gain = std::max(0.0f, best->noiseGain);
    if (gain > 0) {
        const auto& n = best->noise;
        double s = noiseTime_ * double(n.frequency * best->noiseFrequencyGain);
        auto channel = [&](uint32_t c) { return ValueNoise(s, noiseSeed, c); };
        Vec3 shift = Vec3{channel(0), channel(1), channel(2)} * (n.positionAmplitude * gain);
        Vec3 turn = Vec3{channel(3), channel(4), channel(5)} * (n.rotationAmplitude * gain);
        // The shift is turned by the view's rotation, so it runs along the camera's own axes.
        position += rotation * shift;
        rotation = rotation * Quat::Euler(turn);
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
}

}  // namespace hf
