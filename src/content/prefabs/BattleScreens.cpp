/*
 * Builds the overlay canvases of a battle scene and connects their buttons to the game components
 * that act on the clicks. The start and defeat screens carry a CanvasObject naming the events that
 * show or hide them, while the two offer screens leave their canvas active and switch off just the
 * panel below it. The offer component sits on the canvas, so it stays outside the hidden part.
 * Click handlers hold an hf::Ref and test it before use, because a button may outlive the
 * component it calls.
 */
#include "content/prefabs/BattleScreens.h"

#include <string>

#include "content/prefabs/SortingOrders.h"
#include "content/prefabs/UiBuild.h"
#include "game/ads/RV_RefillHealth.h"
#include "game/ads/RV_RevivePanel.h"
#include "game/battle/ButtonFail.h"
#include "game/battle/ButtonStart.h"
#include "game/battle/CanvasFail.h"
#include "game/battle/CanvasLevelEnd.h"
#include "game/battle/HealthBar.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/CanvasLoading.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/OfferManager.h"
#include "game/ui/TextTranslator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"

namespace content {
namespace {

using ui::Label;
using ui::Overlay;
using ui::PillButton;
using ZarnokGame::EventSystem::EventName;
using ZarnokGame::UISystem::CanvasObject;

// Colours go by role: kVideo marks the buttons that lead to a video and the offer's time bar,
// kDefeat the titles of the three losing or endangered screens and the defeat pattern.
constexpr hf::Color kWindow = hf::Color::Rgb(0xFFF4E0);
constexpr hf::Color kInk = ui::kInk;
constexpr hf::Color kGo = hf::Color::Rgb(0x5BC236);
constexpr hf::Color kVideo = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kNo = hf::Color::Rgb(0xB0A79C);
constexpr hf::Color kVillage = hf::Color::Rgb(0x4A90D9);
constexpr hf::Color kDefeat = hf::Color::Rgb(0xD64545);

// Both callers pass the canvas's sorting order as `priority` too, so the two orders agree. Either
// list may be empty: the start screen starts active and names just a hiding event, the defeat
// screen starts hidden and names just a showing one.
CanvasObject* Describe(hf::GameObject* canvas, bool startActive, int priority, std::vector<EventName<>> show,
                       std::vector<EventName<>> hide) {
    auto* d = canvas->AddComponent<CanvasObject>();
    d->shouldStartActive = startActive;
    d->priority = priority;
    d->eventNamesToActivate = std::move(show);
    d->eventNamesToDeactivate = std::move(hide);
    return d;
}

/// The level-end look shared by defeat and victory: a drifting pattern, a panel that grows in and a
/// button that slides up from below the screen to 400 units above its bottom edge.
CanvasLevelEnd* LevelEndLook(hf::GameObject* canvas, hf::GameObject* window, hf::GameObject* button, hf::Color tint) {
    hf::GameObject* pattern = ui::Fill("Pattern", canvas);
    pattern->transform().SetSiblingIndex(1);  // above the dim, under the window
    auto* raw = pattern->AddComponent<hf::RawImage>();
    raw->texture = "stripes";
    raw->color = {tint.r, tint.g, tint.b, 0.25f};
    // The pattern fills the whole canvas, so it must not catch clicks meant for what lies around
    // the window.
    raw->raycastTarget = false;
    // The window starts flat, with a y scale of 0, which is the state the growing panel begins
    // from. Until CanvasLevelEnd opens it, nothing inside the window can be seen.
    window->transform().SetLocalScale({1, 0, 1});
    auto* end = canvas->AddComponent<CanvasLevelEnd>();
    end->panel = window;
    end->button = button;
    end->image = raw;
    return end;
}

}  // namespace

// The hint is placed from the same `height` as the button. The button is 170 high, so its top is
// at height + 85; the hint is 80 high around height + 150, so it begins at height + 110 and leaves
// a gap of 25 units.
hf::GameObject* BuildStartScreen(float height) {
    // With the HUD: every screen the HUD opens covers it.
    hf::GameObject* canvas = Overlay("CanvasStart", order::kStart);
    Describe(canvas, true, order::kStart, {}, {Events::OnGameStarted});
    hf::GameObject* panel = ui::Fill("StartPanel", canvas);
    hf::Button* button =
        PillButton(panel, "StartButton", {0, height}, {440, 170}, kGo, "BATTLE!", "SAVAŞ!", false, nullptr, {0.5f, 0});
    auto* start = button->gameObject().AddComponent<ButtonStart>();
    hf::Ref<ButtonStart> ref(start);
    button->onClick.Connect([ref] {
        if (ref) ref->OnClick();
    });
    hf::GameObject* hint = ui::Element("Hint", panel, {0.5f, 0}, {0.5f, 0.5f}, {0, height + 150}, {1000, 80});
    ui::AddText(hint, "Drop eggs on your base, then start!", 44, hf::TextAnchor::MiddleCenter, hf::Color::White());
    hint->AddComponent<TextTranslator>()->translations = {{"en", "Drop eggs on your base, then start!"},
                                                          {"tr", "Yumurtaları üssüne bırak ve başla!"}};
    // The panel is returned, not the canvas: a caller can switch the contents without touching the
    // canvas whose visibility the CanvasObject describes.
    return panel;
}

// `reward` goes both into the text shown and into CanvasFail's rewardedMoneyAmount, so the amount
// the player reads and the amount handed to the component are the same number.
void BuildDefeatScreen(int reward) {
    hf::GameObject* canvas = Overlay("CanvasFail", order::kLevelEnd);
    Describe(canvas, false, order::kLevelEnd, {Events::OnGameFailed}, {});
    auto [safe, window] = ui::DimmedWindow(canvas, {900, 760});
    Label(window, "Title", {0, 240}, {800, 140}, 110, "DEFEAT", "YENİLGİ", kDefeat);
    Label(window, "Consolation", {0, 90}, {800, 80}, 48, "Your base fell. Take this:", "Üssün düştü. Al bakalım:");

    hf::GameObject* money = ui::Element("Money", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {420, 130});
    hf::GameObject* coin = ui::Element("Coin", money, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {110, 110});
    ui::AddImage(coin, hf::Color::Rgb(0xFFC83D), "coin");
    hf::GameObject* amount = ui::Element("Amount", money, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {280, 130});
    hf::Text* amountText = ui::AddText(amount, std::to_string(reward), 90, hf::TextAnchor::MiddleCenter, kInk);

    // The button hangs on the safe root, outside the window, because it moves on its own. Anchored
    // to the bottom with its centre at -300 and 170 high, it spans -385 to -215 and so starts
    // wholly below that edge.
    hf::Button* retry = PillButton(safe, "RetryButton", {0, -300}, {620, 170}, kGo, "TRY AGAIN", "TEKRAR DENE", false,
                                   nullptr, {0.5f, 0});
    auto* fail = retry->gameObject().AddComponent<ButtonFail>();
    hf::Ref<ButtonFail> ref(fail);
    retry->onClick.Connect([ref] {
        if (ref) ref->OnClick();
    });

    // The village is where bricks and money turn into strength: a beaten player may want to go
    // there before trying again. The level stays the same, so the map leads back to it.
    hf::Button* village = PillButton(window, "DefeatVillageButton", {0, -270}, {440, 120}, kVillage, "VILLAGE", "KÖY",
                                     false);
    // The handler needs the button itself, to disable it on the first click. A second click while
    // the curtain is closing finds interactable false and returns, so OpenVillage is not queued
    // twice.
    hf::Ref<hf::Button> once(village);
    village->onClick.Connect([once] {
        if (hf::Button* b = once.get()) {
            if (!b->interactable) return;
            b->interactable = false;  // one way out while the curtain closes
        }
        // The level manager is looked up when the curtain has closed, not at the click, and
        // Existing() may give null, in which case nothing is opened.
        CanvasLoading::CloseThen([] {
            if (auto* levels = ZarnokGame::LevelSystem::LevelManager::Existing()) levels->OpenVillage();
        });
    });

    auto* screen = canvas->AddComponent<CanvasFail>();
    screen->moneyParent = coin;
    screen->moneyText = amountText;
    screen->rewardedMoneyAmount = reward;
    LevelEndLook(canvas, window, &retry->gameObject(), kDefeat);
}

// The dim and the window both lie under RevivePanel, so switching that one object shows or hides
// the whole offer.
void BuildRevivePanel() {
    hf::GameObject* canvas = Overlay("CanvasRevive", order::kRevive);
    auto* rv = canvas->AddComponent<RV_RevivePanel>();
    rv->reviveOffer = OfferManager::Instance().FindOffer("RV_Revive");
    rv->description = "Revive your base";

    hf::GameObject* panel = ui::Fill("RevivePanel", canvas);
    auto [safe, window] = ui::DimmedWindow(panel, {900, 700});
    Label(window, "Title", {0, 200}, {800, 130}, 96, "REVIVE?", "CANLAN?", kDefeat);
    Label(window, "Text", {0, 40}, {820, 140}, 48, "Watch a video to rebuild\nyour base at full health.",
          "Üssünü tam canla geri kurmak\niçin bir video izle.");
    // PillButton fills this in through its last argument; the offer component then gets the icon
    // along with the button.
    hf::GameObject* icon = nullptr;
    hf::Button* watch = PillButton(window, "ReviveWatchButton", {0, -150}, {620, 160}, kVideo, "REVIVE", "CANLAN", true, &icon);
    hf::Button* decline = PillButton(safe, "NoThanks", {0, -520}, {440, 120}, kNo, "NO THANKS", "HAYIR", false);
    rv->revivePanel = panel;
    rv->claimButton = watch;
    rv->watchAdIcon = icon;
    hf::Ref<RV_RevivePanel> ref(rv);
    watch->onClick.Connect([ref] {
        if (ref) ref->OnRevive();
    });
    // In this component OnClick is the declining path and OnRevive the accepting one. In
    // BuildRefillPanel the watch button calls OnClick, so the two handlers can't be swapped by
    // analogy.
    decline->onClick.Connect([ref] {
        if (ref) ref->OnClick();
    });
    panel->SetActive(false);
}

// The bar belongs to the player's base, so that base has to be built before this panel.
void BuildRefillPanel(HealthBar& playerBar) {
    hf::GameObject* canvas = Overlay("CanvasRefill", order::kSideOffer);
    auto* rv = canvas->AddComponent<RV_RefillHealth>();
    rv->refillOffer = OfferManager::Instance().FindOffer("RV_RefillHealth");
    // A missing offer, or one with a time of 0 or less, leaves the component's own default
    // offerTime in place.
    if (rv->refillOffer && rv->refillOffer->offerTime > 0) rv->offerTime = rv->refillOffer->offerTime;
    rv->healthBar = &playerBar;
    rv->description = "Refill your base's health";

    // A side card beside the base it is about, clear of the board's buttons and the turrets: the
    // battle goes on around it.
    hf::GameObject* panel = ui::Element("RefillPanel", ui::SafeRoot(canvas), {0, 0.5f}, {0, 0.5f}, {16, -262}, {340, 320});
    ui::AddImage(panel, kWindow, "panel", true);
    Label(panel, "Title", {0, 106}, {320, 70}, 34, "BASE IN DANGER", "ÜS TEHLİKEDE", kDefeat);
    hf::GameObject* icon = nullptr;
    hf::Button* watch = PillButton(panel, "RefillWatchButton", {0, 4}, {320, 120}, kVideo, "HEAL", "İYİLEŞ", true, &icon);
    // Relies on PillButton having made a Text below the button; the result is used without a null
    // test.
    watch->gameObject().GetComponentInChildren<hf::Text>()->fontSize = 40;
    hf::GameObject* barObject = ui::Element("OfferBar", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -106}, {290, 30});
    ui::AddImage(barObject, hf::Color::Rgb(0xDDD2C0));
    hf::GameObject* fill = ui::Element("Fill", barObject, {0, 0}, {0, 0.5f}, {0, 0}, {0, 0});
    // Stretches the fill over the whole bar: with anchors from {0, 0} to {1, 1} and a size of 0 it
    // takes exactly its parent's rectangle.
    fill->GetComponent<hf::RectTransform>()->anchorMax = {1, 1};
    ui::AddImage(fill, kVideo);
    auto* slider = barObject->AddComponent<hf::Slider>();
    slider->fillRect = fill->GetComponent<hf::RectTransform>();
    // The slider is a display of the time left, so the player can't drag it.
    slider->interactable = false;
    // Starts full, and sets the value without calling listeners, since this is setup and not a
    // change of the offer.
    slider->SetValueWithoutNotify(1);

    rv->panel = panel;
    rv->offerBar = slider;
    rv->claimButton = watch;
    rv->watchAdIcon = icon;
    hf::Ref<RV_RefillHealth> ref(rv);
    watch->onClick.Connect([ref] {
        if (ref) ref->OnClick();
    });
    panel->SetActive(false);
}

}  // namespace content
