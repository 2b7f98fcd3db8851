/*
 * Runs a toggle whose look and stored state change together. Awake connects the tap, Start reads
 * the stored state, and both lead to ButtonActive or ButtonClose, which move the knob, set the
 * colors and buttonState, and pass 1 or 0 to the settings manager.
 */
#include "game/framework/SettingsButton.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void SettingsButton::Awake() {
    if (auto* button = GetComponent<hf::Button>()) {
        button_ = button;
        clickConnection_ = button->onClick.Connect(hf::IfAlive(this, &SettingsButton::ChangeButtonState));
    }
}

void SettingsButton::Start() {
    settingsManager = &SettingsManager::Instance();
    // Only 1 shows as on; any other state shows as off and is then written back as 0 by SetState.
    buttonState = settingsManager->GetState(key) == 1;
    SetState();
}

void SettingsButton::OnDestroy() {
    slide_.Kill();
    // The button may already be gone at teardown, so it is reached through the Ref.
    if (hf::Button* button = button_.get()) button->onClick.Disconnect(clickConnection_);
}

void SettingsButton::SetState() {
    if (buttonState)
        ButtonActive();
    else
        ButtonClose();
}

// buttonState is not flipped here; the method called sets it.
void SettingsButton::ChangeButtonState() {
    if (buttonState)
        ButtonClose();
    else
        ButtonActive();
}

void SettingsButton::ButtonActive() {
    Slide(maxCirclePos);
    if (toggleBg) toggleBg->color = activeColor;
    if (toggleCircle) toggleCircle->color = hf::Color::White();
    buttonState = true;
    // A tap handled before Start finds no manager yet, so it is fetched here.
    if (!settingsManager) settingsManager = &SettingsManager::Instance();
    settingsManager->SetState(key, 1);
}

void SettingsButton::ButtonClose() {
    Slide(minCirclePos);
    if (toggleCircle) toggleCircle->color = hf::Color::Black();
    if (toggleBg) toggleBg->color = deActiveColor;
    buttonState = false;
    if (!settingsManager) settingsManager = &SettingsManager::Instance();
    settingsManager->SetState(key, 0);
}

void SettingsButton::Slide(float x) {
    auto* knob = toggle ? toggle->GetComponent<hf::RectTransform>() : nullptr;
    if (!knob) return;
    // Two running slides would both write the knob's x. After a tap in mid-slide the new one takes
    // over from the current position, say from 120 back to 75.
    slide_.Kill();
    hf::Ref<hf::RectTransform> ref(knob);
    slide_ = engine()
                 .tweens()
                 .To([ref] { return ref ? ref->anchoredPosition.x : 0.0f; },
                     [ref](float v) {
                         if (ref) ref->anchoredPosition.x = v;
                     },
                     x, kSlideTime)
                 .SetUnscaled()
                 .SetTarget(knob)
                 .SetLink(knob->handle());
}
