#pragma once
// Reactions around the player's actions that change nothing the game counts: a toast when money
// is short, numbers floating off every hit, a banner that announces a boss battle. Each is built
// once with all its objects, so a busy battle creates nothing.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace hf {
class Text;
}

/// Shows its panel for a moment on "OnNotEnoughMoney", raised by every refused purchase.
class MoneyToast : public hf::Component {
public:
    hf::Ref<hf::GameObject> panel;
    static constexpr float kShowSeconds = 1.2f;

    void Show();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    hf::Tween hide_;
    hf::Tween punch_;
};

/// A fixed ring of labels; each hit takes the oldest one, so a flurry of hits reuses them.
class DamageNumbers : public hf::Component {
public:
    static constexpr int kCount = 16;
    static constexpr float kRiseSeconds = 0.7f;
    std::array<hf::Ref<hf::Text>, kCount> labels;

    /// Floats `amount` up from the screen point of `world`; nothing while no instance is enabled.
    static void Show(float amount, hf::Vec3 world, bool enemy);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(hf::Text& label, hf::Vec3 screen);
    int next_ = 0;
};

/// Slides its banner in when the battle starts, holds it, then hides it.
class StartBanner : public hf::Component {
public:
    hf::Ref<hf::GameObject> banner;
    static constexpr float kHoldSeconds = 2.0f;

    void Show();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
