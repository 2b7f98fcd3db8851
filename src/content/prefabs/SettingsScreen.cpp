/*
 * Builds two separate canvases: the settings window, which starts hidden, and the HUD button that
 * opens it. They are tied together by ButtonSettings::kScreenName, which names the window's
 * CanvasObject and is the name CloseSettings passes to the UIManager. Each toggle row is laid out
 * here and then handed to a SettingsButton, which receives the setting's key, the images and the
 * two end positions of the knob.
 */
#include "content/prefabs/SettingsScreen.h"

#include <string>

#include "content/prefabs/UiBuild.h"
#include "game/framework/ButtonSettings.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/SettingsButton.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/UIManager.h"
#include "game/ui/TextTranslator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

constexpr hf::Color kDim{0, 0, 0, 0.6f};
constexpr hf::Color kWindow = hf::Color::Rgb(0xFFF4E0);
constexpr hf::Color kInk = hf::Color::Rgb(0x5A3A22);
constexpr hf::Color kOn = hf::Color::Rgb(0x5BC236);
constexpr hf::Color kOff = hf::Color::Rgb(0xB0A79C);
constexpr hf::Color kKnob = hf::Color::Rgb(0xF7F7F7);
constexpr hf::Color kHudButton = hf::Color::Rgb(0x3D6FB6);
constexpr int kHudOrder = order::kHud;

hf::GameObject* OverlayCanvas(const char* name, int order) {
    auto* go = hf::GameObject::Create(name);
    go->AddComponent<hf::RectTransform>();
    go->AddComponent<hf::Canvas>()->sortingOrder = order;
    go->AddComponent<hf::CanvasScaler>();
    return go;
}

// The language codes are the lookup keys of the translator, so both texts of a label are given
// here, in one place.
void Translate(hf::GameObject* go, const char* en, const char* tr) {
    go->AddComponent<TextTranslator>()->translations = {{"en", en}, {"tr", tr}};
}

hf::Button* ClickableButton(hf::GameObject* go) {
    auto* button = go->AddComponent<hf::Button>();
    go->AddComponent<ButtonSound>();
    return button;
}

// Closes by name through the UIManager instead of switching the canvas off directly, so the
// manager has to exist by the time this is clicked.
void CloseSettings() { ZarnokGame::UISystem::UIManager::Instance().DeactivateWithName(ButtonSettings::kScreenName); }

/// One row: the label on the left, the sliding switch on the right.
void BuildToggle(hf::GameObject* window, std::string_view key, const char* en, const char* tr, float y) {
    auto* label = ui::Element(std::string(key) + "Label", window, {0, 0.5f}, {0, 0.5f}, {90, y}, {380, 110});
    ui::AddText(label, en, 64, hf::TextAnchor::MiddleLeft, kInk);
    Translate(label, en, tr);

    auto* track = ui::Element(std::string(key), window, {1, 0.5f}, {1, 0.5f}, {-90, y}, {240, 110});
    auto* bg = ui::AddImage(track, kOn, "toggle_track", true);
    ClickableButton(track);
    // The row is laid out in its "on" look: the knob at 165, its right end, over a track in kOn.
    auto* knob = ui::Element("Knob", track, {0, 0.5f}, {0.5f, 0.5f}, {165, 0}, {90, 90});
    auto* knobImage = ui::AddImage(knob, kKnob, "circle");
    auto* inner = ui::Element("Inner", knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto* innerImage = ui::AddImage(inner, hf::Color::White(), "circle");

    auto* toggle = track->AddComponent<SettingsButton>();
    toggle->key = std::string(key);
    toggle->toggle = knobImage;
    toggle->toggleBg = bg;
    toggle->toggleCircle = innerImage;
    // Centre positions of the knob from the track's left edge. The track is 240 wide and the knob
    // 90, so 75 leaves 75 - 45 = 30 free on the left and 165 leaves 240 - 165 - 45 = 30 on the
    // right. Resizing either one means working out both values again.
    toggle->minCirclePos = 75;
    toggle->maxCirclePos = 165;
    toggle->activeColor = kOn;
    toggle->deActiveColor = kOff;
}

void BuildScreen() {
    auto* canvas = OverlayCanvas("Settings", kSettingsScreenOrder);
    auto* descriptor = canvas->AddComponent<ZarnokGame::UISystem::CanvasObject>();
    descriptor->name = std::string(ButtonSettings::kScreenName);
    descriptor->priority = kSettingsScreenOrder;
    descriptor->shouldStartActive = false;

    // Tapping beside the window closes it, as the close button does.
    auto* dim = ui::Fill("Dim", canvas);
    ui::AddImage(dim, kDim, {}, true);
    dim->AddComponent<hf::Button>()->onClick.Connect(&CloseSettings);

    auto* window = ui::Element("Window", ui::SafeRoot(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 720});
    // The window takes the pointer as well, so a tap on its empty area does not fall through to
    // the dim behind it and close the screen.
    ui::AddImage(window, kWindow, "panel", true);
    auto* title = ui::Element("Title", window, {0.5f, 1}, {0.5f, 1}, {0, -50}, {700, 120});
    ui::AddText(title, "SETTINGS", 84, hf::TextAnchor::MiddleCenter, kInk);
    Translate(title, "SETTINGS", "AYARLAR");

    // The rows are 110 high and their centres 190 apart, which leaves a gap of 80 between them.
    BuildToggle(window, SettingsManager::kSoundKey, "Sound", "Ses", 40);
    BuildToggle(window, SettingsManager::kHapticKey, "Haptic", "Titre\xC5\x9Fim", -150);

    ui::CloseButton(window, "SettingsClose")->onClick.Connect(&CloseSettings);
}

void BuildOpenButton() {
    auto* canvas = OverlayCanvas("SettingsButtonCanvas", kHudOrder);
    auto* button = ui::Element("SettingsButton", ui::HudRoot(canvas), {1, 1}, {1, 1}, {-40, -200}, {120, 120});
    ui::AddImage(button, kHudButton, "gear", true);
    ui::AddText(ui::Fill("Icon", button), "\xE2\x9A\x99", 80, hf::TextAnchor::MiddleCenter);
    ClickableButton(button);
    button->AddComponent<ButtonSettings>();
}

}  // namespace

void BuildSettingsScreen() {
    BuildScreen();
    BuildOpenButton();
}

}  // namespace content
