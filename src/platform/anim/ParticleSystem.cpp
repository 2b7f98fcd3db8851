/*
 * Moves a set of particles forward each frame and adds new ones from bursts and a steady rate.
 * Update first ages and moves the living, then EmitOverCycle turns the elapsed slice of the cycle
 * into births, and last the flags are settled. Every birth goes through Spawn, which applies the
 * maximum. alive_ remembers that there was something to end, so stopped fires on the change and
 * not on every idle frame.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace hf {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kMinLifetime = 1e-3f;
}  // namespace

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // A disabled effect shows nothing and is not "stopped": poolers that disable it need no notice.
    particles_.clear();
    // With alive_ cleared too, a later Update finds no change to report and stopped stays silent.
    playing_ = emitting_ = alive_ = false;
}

void ParticleSystem::Reserve() {
    size_t wanted = size_t(std::max(0, maxParticles));
    if (particles_.capacity() < wanted) particles_.reserve(wanted);
}

void ParticleSystem::Play() {
    // Only emission blocks a restart: while the last particles of an ended cycle still drift, a
    // new cycle begins beside them.
    if (emitting_) return;
    Reserve();
    playing_ = emitting_ = alive_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Bursts at time 0 must fire here, because EmitOverCycle leaves out the start of its interval.
    for (auto& b : bursts)
        if (b.time <= 0) Spawn(b.count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
    // With particles left and no clear, IsAlive still holds, and Update fires the signal once the
    // last one dies.
    if (alive_ && !IsAlive()) {
        alive_ = false;
        stopped.Emit();
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Spawn(count);
    if (!particles_.empty()) alive_ = true;
}

void ParticleSystem::Spawn(int count) {
    Reserve();
    // Negative when maxParticles was lowered below the live count; nothing is born then.
    const int room = std::max(0, maxParticles) - int(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    if (!seeded_) {
        random_.Seed(randomSeed != 0 ? randomSeed : gameObject().serial());
        seeded_ = true;
    }
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    // The lowest height a direction may have on the unit sphere: 180 degrees gives -1 and the
    // whole sphere, 90 gives about 0 and the upper half, 0 gives 1 and straight up.
    const float cosMin = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin + random_.InsideUnitSphere() * shapeRadius;
        // Uniform over the spherical cap around the local up axis.
        float y = random_.Range(cosMin, 1.0f);
        float phi = random_.Range(0.0f, 2 * kPi);
        float r = std::sqrt(std::max(0.0f, 1 - y * y));
        Vec3 direction = rotation * Vec3{r * std::cos(phi), y, r * std::sin(phi)};
        p.velocity = direction * random_.Range(startSpeed.min, startSpeed.max);
        p.lifetime = std::max(kMinLifetime, random_.Range(startLifetime.min, startLifetime.max));
        p.startSize = p.size = random_.Range(startSize.min, startSize.max);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    const Vec3 gravity{0, -kGravity * gravityModifier * dt, 0};
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. i stays
            // put because the moved particle has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        p.size = p.startSize * Lerp(1.0f, endSizeScale, t);
        p.color = Lerp(startColor, endColor, t);
        ++i;
    }
}

void ParticleSystem::EmitOverCycle(float from, float to, bool wrapped) {
    if (wrapped)
        for (auto& b : bursts)
            if (b.time <= 0) Spawn(b.count);
    for (auto& b : bursts)
        if (b.time > from && b.time <= to) Spawn(b.count);
    // Fractions of a birth carry over between frames: at 20 per second and 0.02 s frames the carry
    // runs 0.4, 0.8, 1.2, then one particle is born and 0.2 remains.
    rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
    int n = int(rateCarry_);
    rateCarry_ -= float(n);
    Spawn(n);
}

void ParticleSystem::Update() {
    const float dt = useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    // Runs before emission, so particles born in this frame keep age 0 and their birth position
    // until the next one.
    Simulate(dt);
    if (emitting_) {
        const float cycle = std::max(duration, 1e-3f);
        float to = cycleTime_ + dt;
        if (to < cycle) {
            EmitOverCycle(cycleTime_, to, false);
            cycleTime_ = to;
        } else {
            // Finishes the old cycle before wrapping: with a cycle of 1 s, cycleTime_ 0.9 and dt
            // 0.3, this covers 0.9 to 1 and the wrapped call covers 0 to 0.2.
            EmitOverCycle(cycleTime_, cycle, false);
            if (looping) {
                // A frame longer than a whole cycle plays only one wrap: bursts do not pile up.
                cycleTime_ = std::fmod(to - cycle, cycle);
                EmitOverCycle(0, cycleTime_, true);
            } else {
                cycleTime_ = cycle;
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (alive_ && !IsAlive()) {
        // Cleared before the signal, so a handler that calls Play leaves it set for the next
        // ending.
        alive_ = false;
        stopped.Emit();
    }
}

}  // namespace hf
