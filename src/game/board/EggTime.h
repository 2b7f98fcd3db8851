#pragma once
// The timer display of an egg cracking on the player's base: a filled image from 0 to 1.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace hf {
class Image;
}

class EggTime : public hf::Component {
public:
    /// The timer's object; hidden until the egg starts hatching.
    hf::Ref<hf::GameObject> eggTimeBG;
    /// Its fill (0 to 1) shows progress.
    hf::Ref<hf::Image> eggTimer;
    /// Seconds of the standalone timer (StartTimer).
    float time = 2.5f;

    void OpenEggTimer();
    /// Sets the fill to `t`; at 1 or more the timer hides.
    void UpdateTimer(float t);
    /// Runs the fill from 0 to 1 over `time` seconds by itself, then hides.
    void StartTimer();

    void OnDestroy() override;

private:
    hf::Tween timer_;
};
