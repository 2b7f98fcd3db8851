/*
 * Builds the mission manager and, for scenes that show missions, two root canvases: a list screen
 * that starts hidden and a HUD button that opens it. A tap on the HUD button activates the
 * backdrop, and a tap on a row's claim button goes to that row's renderer. The screen is built
 * before the button because the button's click handler captures the backdrop. The click handlers
 * connected here hold hf::Ref handles and test them before use.
 */
#include "content/prefabs/MissionList.h"

#include <string>

#include "content/prefabs/UiBuild.h"
#include "game/meta/ButtonMissions.h"
#include "game/meta/MissionManager.h"
#include "game/meta/MissionRenderer.h"
#include "game/meta/MissionsListRenderer.h"
#include "game/ui/TextTranslator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Slider.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

// The window has room for three: row centres fall at y = 300, -30 and -360, and with a height of
// 300 the last row ends at -510, above the window's lower edge at -650. A fourth would be centred
// at -690 and run past it.
constexpr int kRows = 3;
constexpr int kButtonSortingOrder = order::kHudButtons;  // beside the currency counters
constexpr int kScreenSortingOrder = order::kScreen;  // over the HUD, under the payout pieces (999)
constexpr hf::Color kWindow = hf::Color::Rgb(0x2B3A55);
constexpr hf::Color kRow = hf::Color::Rgb(0x3C5078);
constexpr hf::Color kBar = hf::Color::Rgb(0x1E2A40);
constexpr hf::Color kBarFill = hf::Color::Rgb(0x6BD66B);
constexpr hf::Color kClaim = hf::Color::Rgb(0x3FBF5A);
constexpr hf::Color kGold = hf::Color::Rgb(0xFFC83D);

hf::GameObject* RootCanvas(const char* name, int sortingOrder) {
    auto* go = hf::GameObject::Create(name);
    go->AddComponent<hf::RectTransform>();
    go->AddComponent<hf::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<hf::CanvasScaler>();
    return go;
}

hf::Button* AddButton(hf::GameObject* go, hf::Color color, const std::string& sprite) {
    auto* image = ui::AddImage(go, color, sprite, true);
    auto* button = go->AddComponent<hf::Button>();
    button->targetGraphic = image;
    return button;
}

// Creates one row under list and wires its widgets into the fields of the row's MissionRenderer.
// The description and progress texts start empty.
MissionRenderer* BuildRow(hf::GameObject* list, int index) {
    const float y = 300 - 330.0f * float(index);
    auto* rowObject =
        ui::Element("Mission" + std::to_string(index), list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {920, 300});
    ui::AddImage(rowObject, kRow, "panel");
    auto* row = rowObject->AddComponent<MissionRenderer>();

    row->descriptionText =
        ui::AddText(ui::Element("Description", rowObject, {0, 1}, {0, 1}, {40, -30}, {520, 110}), "", 46,
                    hf::TextAnchor::UpperLeft);
    auto* reward = ui::Element("Reward", rowObject, {1, 1}, {1, 1}, {-40, -30}, {260, 80});
    row->rewardText = ui::MoneyAmount(reward, 70, 54, hf::TextAnchor::MiddleRight, kGold);

    auto* sliderObject = ui::Element("Progress", rowObject, {0, 0}, {0, 0}, {40, 50}, {560, 56});
    ui::AddImage(sliderObject, kBar, "bar");
    auto* fill = ui::Fill("Fill", sliderObject, 4);
    ui::AddImage(fill, kBarFill, "bar");
    auto* slider = sliderObject->AddComponent<hf::Slider>();
    slider->fillRect = fill->GetComponent<hf::RectTransform>();
    slider->interactable = false;  // shows progress; the player does not drag it
    slider->transition = hf::Transition::None;
    row->progressSlider = slider;
    row->progressText = ui::AddText(ui::Fill("Label", sliderObject), "", 40, hf::TextAnchor::MiddleCenter);

    // One object serves as both completionPanel and the claim button, so activating or
    // deactivating the panel takes the button and its label with it. The index keeps the names
    // distinct: MissionClaim0 to MissionClaim2.
    auto* done = ui::Element("MissionClaim" + std::to_string(index), rowObject, {1, 0}, {1, 0}, {-40, 40}, {260, 110});
    auto* claim = AddButton(done, kClaim, "button");
    ui::AddText(ui::Fill("Label", done), "CLAIM", 52, hf::TextAnchor::MiddleCenter)
        ->gameObject()
        .AddComponent<TextTranslator>()
        ->translations = {{"en", "CLAIM"}, {"tr", "AL"}};
    // The handler captures a checked handle, not the raw pointer, so a click that arrives after
    // the row is gone does nothing.
    hf::Ref<MissionRenderer> rowRef = row;
    claim->onClick.Connect([rowRef] {
        if (rowRef) rowRef->Claim();
    });
    row->completionPanel = done;
    row->claimButton = claim;
    return row;
}

}  // namespace

// Each call creates another manager. BuildMissionList already calls this, so a scene needs one or
// the other, not both.
void BuildMissions() {
    auto& db = hf::Engine::Current().assets();
    auto* manager = hf::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    manager->possibleMissions = db.All<MissionSO>();
    // Both lists start out equal, so every loaded mission is active from the start.
    manager->activeMissions = manager->possibleMissions;
}

void BuildMissionList() {
    BuildMissions();

    // The list screen, closed until the button opens it.
    auto* screen = RootCanvas("MissionsCanvas", kScreenSortingOrder);
    // Opening and closing toggle this child, while the canvas object above it stays active. The
    // window, rows and close button sit below it and follow its state.
    auto* backdrop = ui::Fill("MissionsScreen", screen);
    ui::AddImage(backdrop, {0, 0, 0, 0.6f}, {}, true);  // catches taps meant for the board behind
    auto* window = ui::Element("Window", ui::SafeRoot(backdrop), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1300});
    ui::AddImage(window, kWindow, "panel", true);
    ui::AddText(ui::Element("Title", window, {0.5f, 1}, {0.5f, 1}, {0, -40}, {800, 110}), "MISSIONS", 72,
                hf::TextAnchor::MiddleCenter)
        ->gameObject()
        .AddComponent<TextTranslator>()
        ->translations = {{"en", "MISSIONS"}, {"tr", "G\xC3\x96REVLER"}};
    auto* list = window->AddComponent<MissionsListRenderer>();
    for (int i = 0; i < kRows; ++i) list->missionRenderers.push_back(BuildRow(window, i));
    hf::Button* close = ui::CloseButton(window, "MissionsClose");
    hf::Ref<hf::GameObject> panel = backdrop;
    close->onClick.Connect([panel] {
        if (panel) panel->SetActive(false);
    });
    backdrop->SetActive(false);

    // The button, at the left under the money counter.
    auto* hud = ui::HudRoot(RootCanvas("MissionsButtonCanvas", kButtonSortingOrder));
    auto* buttonObject = ui::Element("MissionsButton", hud, {0, 1}, {0, 1}, {40, -200}, {150, 150});
    auto* button = AddButton(buttonObject, hf::Color::Rgb(0x4A7BD0), "missions");
    ui::AddText(ui::Element("Label", buttonObject, {0.5f, 0}, {0.5f, 1}, {0, -4}, {220, 50}), "Missions", 36,
                hf::TextAnchor::UpperCenter)
        ->gameObject()
        .AddComponent<TextTranslator>()
        ->translations = {{"en", "Missions"}, {"tr", "G\xC3\xB6revler"}};
    auto* missions = buttonObject->AddComponent<ButtonMissions>();
    // Centred 14 units in from the button's top right corner; at 46 wide, half of it is 23, so the
    // dot sticks out 9 units past both edges.
    auto* alert = ui::Element("MissionsButtonAlert", buttonObject, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {46, 46});
    ui::AddImage(alert, hf::Color::Rgb(0xE8412C), "dot");
    missions->alert = alert;
    hf::Ref<ButtonMissions> missionsRef = missions;
    // OnClick runs before the screen is shown. The two handles are tested separately, so losing
    // one target does not stop the other.
    button->onClick.Connect([missionsRef, panel] {
        if (missionsRef) missionsRef->OnClick();
        if (panel) panel->SetActive(true);
    });
}

}  // namespace content
