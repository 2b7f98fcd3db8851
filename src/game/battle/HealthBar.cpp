/*
 * Draws a stored health value as the x scale of `bar`, either over a short tween or at once. Both
 * ways kill the running tween first, so that an older animation can't overwrite the newer size.
 */
#include "game/battle/HealthBar.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"

float HealthBar::TargetScaleX() const {
    // A zero maximum shows an empty bar instead of dividing by zero. Value 3 of 10 on a background
    // 2 wide gives 0.6.
    float fraction = maxValue != 0 ? std::clamp(value_ / maxValue, 0.0f, 1.0f) : 0.0f;
    return background->size.x * fraction;
}

void HealthBar::SetValue(float value) {
    value_ = value;
    if (!bar || !background) return;
    seq_.Kill();
    hf::Transform* t = &bar->transform();
    seq_ = engine()
               .tweens()
               .To([t] { return t->localScale().x; },
                   [t](float x) {
                       // y and z are read afresh each step, so changes made to them meanwhile
                       // survive.
                       hf::Vec3 s = t->localScale();
                       t->SetLocalScale({x, s.y, s.z});
                   },
                   TargetScaleX(), 0.1f)
               .SetTarget(t)
               .SetLink(bar->handle());
}

void HealthBar::Init(float health) {
    maxValue = health;
    SetValue(health);
}

void HealthBar::Set(float health) {
    value_ = health;
    if (!bar || !background) return;
    seq_.Kill();
    hf::Vec3 s = bar->transform().localScale();
    bar->transform().SetLocalScale({TargetScaleX(), s.y, s.z});
}

void HealthBar::OnDestroy() { seq_.Kill(); }
