#pragma once
// One sliding on/off switch of the settings screen. Tapping the Button on its object flips it; on
// start it shows the stored state and writes it back through SettingsManager, which applies it.
// On: knob at maxCirclePos, track activeColor, inner knob white; off: knob at minCirclePos, track
// deActiveColor, inner knob black. The knob slides over kSlideTime (unscaled).
#include <string>

#include "game/framework/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class SettingsButton : public hf::Component {
public:
    static constexpr float kSlideTime = 0.25f;

    /// Which setting ("Sound", "Haptic").
    std::string key;
    bool buttonState = false;
    /// The knob that slides (its anchored x), the track, and the knob's inner image.
    hf::Ref<hf::Image> toggle;
    hf::Ref<hf::Image> toggleBg;
    hf::Ref<hf::Image> toggleCircle;
    /// The knob's x (anchored, canvas units) when off and when on.
    float minCirclePos = 75;
    float maxCirclePos = 165;
    hf::Color activeColor = hf::Color::Rgb(0x4cd964);
    hf::Color deActiveColor = hf::Color::Rgb(0x8e8e93);
    /// Fetched at start.
    hf::Ref<SettingsManager> settingsManager;

    /// The tap: on becomes off, off becomes on.
    void ChangeButtonState();
    /// Shows and stores `buttonState`.
    void SetState();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ButtonActive();
    void ButtonClose();
    void Slide(float x);

    hf::Tween slide_;
    hf::Ref<hf::Button> button_;
    int clickConnection_ = 0;
};
