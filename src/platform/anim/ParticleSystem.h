#pragma once
// A simple particle effect: particles born at the object's world position (within `shapeRadius`),
// moving in world space under gravity, growing or shrinking and changing colour from their start to
// their end values over their lifetime. The front end draws `particles()`.
//
// A play cycle lasts `duration` seconds: bursts fire at their times, `rateOverTime` particles are
// born per second; a looping cycle repeats. Emit(n) adds n particles at once, playing or not.
// Particles live past the end of emission. At most `maxParticles` live at a time: births beyond it
// are dropped. Storage is reserved when the system wakes or plays, so frames allocate nothing.
// Randomness comes from the system's own generator (seeded by `randomSeed`), so effects never
// consume the game's random sequence.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"

namespace hf {

struct Particle {
    Vec3 position{};  ///< world space
    Vec3 velocity{};  ///< units per second
    float age = 0;   ///< seconds since birth
    float lifetime = 1;
    float startSize = 1;
    float size = 1;  ///< current diameter in world units
    Color color{};   ///< current colour
};

class ParticleSystem : public Component {
public:
    struct Range {
        float min = 1, max = 1;
    };
    struct Burst {
        float time = 0;  ///< seconds into the cycle
        int count = 10;
    };

    // ---- settings (set by builders; read when used)
    float duration = 1;  ///< seconds of one cycle, > 0
    bool looping = false;
    bool playOnAwake = true;  ///< plays every time the component becomes enabled
    bool useUnscaledTime = false;
    int maxParticles = 256;
    Range startLifetime{1, 1};  ///< seconds
    Range startSpeed{2, 2};     ///< units per second
    Range startSize{0.2f, 0.2f};
    float endSizeScale = 1;     ///< size at death as a multiple of the start size
    Color startColor = Color::White();
    Color endColor = Color::White();
    float gravityModifier = 0;  ///< multiple of 9.81 units/s^2 downwards
    float shapeRadius = 0;      ///< birth positions lie within this sphere around the object
    float coneAngle = 180;      ///< degrees around the object's up axis; 180 emits in every direction
    float rateOverTime = 0;     ///< births per second while emitting
    std::vector<Burst> bursts;
    uint64_t randomSeed = 0;    ///< read at the first birth; 0: the object's creation serial

    /// Fired once each time the system has stopped emitting and its last particle has died (from
    /// Update, or at once from Stop with clear); not when it is disabled.
    Signal<> stopped;

    /// Starts a cycle. While a cycle is still emitting, does nothing.
    void Play();
    /// Ends emission; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Adds `count` particles now (fewer when the maximum is reached).
    void Emit(int count);
    void Clear();

    /// From Play until Stop, or until a cycle that does not loop has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Playing or still holding particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    /// Seconds into the current cycle.
    float cycleTime() const { return cycleTime_; }
    size_t capacity() const { return particles_.capacity(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Reserve();
    void Spawn(int count);
    void Simulate(float dt);
    void EmitOverCycle(float from, float to, bool wrapped);

    std::vector<Particle> particles_;
    Random random_;
    bool seeded_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool alive_ = false;  // whether the last update saw the system alive, to notice when it stops
};

}  // namespace hf
