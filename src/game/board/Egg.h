#pragma once
// The unit of the merge board: knows which creature hatches from it and how it breaks open. A base
// takes the egg off the board (Crack), plays its hatch sequence (Slice: four stages over 2.0 s at
// speed 1, following "OnSpeedChanged" while it runs) and then releases `creatureTemplate`.
//
// The egg object's first four direct children are its cracking stages in order (child 0 the whole
// egg, child 3 the last broken stage); further children may follow.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/tween/Tween.h"

namespace hf {
class Collider;
class Draggable;
class ParticleSystem;
class ShapeRenderer;
}  // namespace hf

class EggTime;
class Placeable;

class Egg : public hf::Component {
public:
    /// Seconds per stage of the hatch sequence at speed 1.
    static constexpr float kStageSeconds = 0.5f;
    static constexpr int kStages = 4;
    static constexpr int kFinalBurst = 50;

    /// The creature that hatches; read by the base.
    const hf::Prefab* creatureTemplate = nullptr;
    /// Optional timer display.
    hf::Ref<EggTime> eggtime;
    /// Set by the base on a drop: the egg lies on the player's base (only then is the timer shown).
    bool playerSlot = false;
    /// The egg object's direct children, in child order; collected when the egg starts.
    std::vector<hf::Ref<hf::GameObject>> graphics;

    /// Takes the egg off the board: out of its slot (which becomes empty), no longer draggable.
    void Crack();
    /// Starts the hatch sequence; returns its total length in seconds at speed 1 (2.0).
    float Slice();
    /// The running hatch sequence (inactive before Slice and after it ends).
    const hf::Sequence& sequence() const { return sequence_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSpeedChanged(float speed);

private:
    void Collect();
    void ShowStage(int hide, int show);
    void PlayParticles(int burst);
    /// Makes a reused (pooled) egg whole and draggable again.
    void Restore();

    hf::Ref<hf::Draggable> snapBack_;
    hf::Ref<Placeable> placeable_;
    hf::Ref<hf::ShapeRenderer> meshRenderer_;
    hf::Ref<hf::ParticleSystem> particle_;
    hf::Ref<hf::Collider> collider_;
    hf::Sequence sequence_;
    bool collected_ = false;
    bool cracked_ = false;
};
