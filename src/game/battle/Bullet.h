#pragma once
// A homing shot from the pool: after Init it flies at `speed` towards its target's centre each
// physics step (not following the game speed) and damages the first creature it touches, any
// creature, not only its target. It goes back to the pool on impact, when its target is dead or
// gone, after `lifetime` seconds, or at once when Init gets no target.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Creature;

class Bullet : public hf::Component {
public:
    float speed = 2;      ///< world units per second
    float damage = 5;
    float lifetime = 10;  ///< seconds of scaled time from each take from the pool

    void Init(Creature* target);
    bool IsFlying() const { return initComplete; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(hf::Collider& other) override;

protected:
    void OnCollisionEnter(hf::Collider& other) override;

private:
    void Finish();

    hf::Ref<Creature> target;
    bool initComplete = false;
};
