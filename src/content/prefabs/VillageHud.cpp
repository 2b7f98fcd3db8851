/*
 * Builds the overlays of the village and wires their buttons to the game's components. The village
 * and construction screens are given mirrored event lists, so the event that shows one hides the
 * other. Both are tied to the world: the builder receives the progress slider and its text, and a
 * displayer placed on the builder's object receives the village anchors and the arrows. The two
 * reward offers are separate canvases whose panels start hidden. The world has to be built first,
 * since its builder is used straight away.
 */
#include "content/prefabs/VillageHud.h"

#include <string>

#include "content/prefabs/UiBuild.h"
#include "content/prefabs/VillageWorld.h"
#include "game/ads/RV_Construction.h"
#include "game/ads/RV_OfflineEarnings.h"
#include "game/meta/OfferManager.h"
#include "game/meta/ButtonMap.h"
#include "game/framework/CanvasObject.h"
#include "game/ui/ButtonRow.h"
#include "game/ui/LevelText.h"
#include "game/ui/TextTranslator.h"
#include "game/village/BuildControl.h"
#include "game/village/Builder.h"
#include "game/village/ButtonConstruction.h"
#include "game/village/ButtonConstructionExit.h"
#include "game/village/ResourceText.h"
#include "game/village/VillageDisplayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

using ZarnokGame::EventSystem::EventName;
using ZarnokGame::UISystem::CanvasObject;

constexpr int kHudOrder = order::kHub;  // above the world, below the settings screen, offers and the curtain
constexpr hf::Color kGo = hf::Color::Rgb(0x5BC236);
constexpr hf::Color kBuild = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kUpgrade = hf::Color::Rgb(0x4A90D9);
constexpr hf::Color kAlert = hf::Color::Rgb(0xE53935);
constexpr hf::Color kDisabled{0.35f, 0.35f, 0.35f, 0.75f};
constexpr float kButtonRow = 250;  // bottom row of buttons, canvas units above the bottom edge

// Gives a screen the CanvasObject that holds its show and hide events. The lists are taken by
// value and moved in, so a caller can write them as plain braces.
void Describe(hf::GameObject* canvas, bool startActive, std::vector<EventName<>> show,
              std::vector<EventName<>> hide) {
    auto* d = canvas->AddComponent<CanvasObject>();
    d->shouldStartActive = startActive;
    d->priority = kHudOrder;
    d->eventNamesToActivate = std::move(show);
    d->eventNamesToDeactivate = std::move(hide);
}

// C is deduced from both the component and the method, so the two must name the same class. A
// method declared in a base class needs the component cast to that base first, as the offer's
// close button does.
template <class C>
void Bind(hf::Button* button, C* component, void (C::*method)()) {
    // Looked up again at each click, so a click that comes after the component is destroyed is
    // dropped.
    hf::Ref<C> ref(component);
    button->onClick.Connect([ref, method] {
        if (C* c = ref.get()) (c->*method)();
    });
}

// Anchor and pivot share the same side, so 30 units inward leaves the same gap at either edge. The
// object is returned rather than its Button because the displayer keeps the object and the click
// is bound to the Button.
hf::GameObject* Arrow(hf::GameObject* canvas, const char* name, bool right) {
    const float side = right ? 1.0f : 0.0f;
    hf::GameObject* go = ui::Element(name, canvas, {side, 0.5f}, {side, 0.5f}, {right ? -30.0f : 30.0f, -260}, {150, 220});
    ui::AddImage(go, {1, 1, 1, 0.85f}, "panel", true);
    hf::GameObject* glyph = ui::Element("Glyph", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    ui::AddImage(glyph, hf::Color::White(), right ? "icon:arrow" : "icon:back");
    go->AddComponent<hf::Button>();
    return go;
}

void VillageScreen(const VillageWorld& world) {
    hf::GameObject* screen = ui::Overlay(kVillageCanvas, kHudOrder);
    Describe(screen, true, {Events::OnConstructionExit}, {Events::OnConstructionOpen});
    hf::GameObject* canvas = ui::SafeRoot(screen);

    hf::GameObject* level = ui::Element("LevelLabel", canvas, {0.5f, 0}, {0.5f, 0}, {0, 400}, {700, 110});
    ui::AddText(level, "LEVEL 1", 70, hf::TextAnchor::MiddleCenter, hf::Color::White());
    level->AddComponent<LevelText>();

    hf::Button* map = ui::PillButton(canvas, "MapButton", {0, kButtonRow}, {340, 190}, kGo, "MAP", "HARİTA", false,
                                     nullptr, {0.5f, 0});
    // The handler greys the very button it is connected to, so it needs its own reference to it;
    // the Ref lets it check that the button still exists.
    hf::Ref<hf::Button> once(map);
    auto* toMap = map->gameObject().AddComponent<ButtonMap>();
    map->onClick.Connect([once, toMap = hf::Ref<ButtonMap>(toMap)] {
        // One way out: the button greys as the curtain closes.
        if (hf::Button* b = once.get()) b->interactable = false;
        if (ButtonMap* m = toMap.get()) m->OnClick();
    });

    hf::Button* build = ui::PillButton(canvas, "ConstructionButton", {195, kButtonRow}, {330, 190}, kBuild, "BUILD",
                                       "İNŞA ET", false, nullptr, {0, 0});
    // With the pivot in the middle, x = 195 is the button's centre: at 330 units wide, its left
    // edge stands 30 units in from the corner it is anchored to.
    build->gameObject().GetComponent<hf::RectTransform>()->pivot = {0.5f, 0.5f};
    auto* construction = build->gameObject().AddComponent<ButtonConstruction>();
    hf::GameObject* disabled = ui::Fill("Disabled", &build->gameObject());
    ui::AddImage(disabled, kDisabled, "pill");
    hf::GameObject* alert = ui::Element("Alert", &build->gameObject(), {1, 1}, {0.5f, 0.5f}, {-30, -20}, {80, 80});
    ui::AddImage(alert, kAlert, "circle");
    ui::AddText(ui::Fill("Mark", alert), "!", 60, hf::TextAnchor::MiddleCenter, hf::Color::White());
    construction->alert = alert;
    construction->disabledUI = disabled;
    Bind(build, construction, &ButtonConstruction::OnClick);
    // Once every village stands there is nothing to open construction for.
    world.builder->objectsToClose.emplace_back(&build->gameObject());

    // The right-hand place of this row is the upgrade screen's button (BuildUpgradeScreen).
    auto* row = canvas->AddComponent<ButtonRow>();
    // Listed from left to right. BuildUpgradeScreen looks for this component on the same safe root
    // and appends its own button, so the row has to exist before that runs.
    row->items = {build->gameObject().GetComponent<hf::RectTransform>(), map->gameObject().GetComponent<hf::RectTransform>()};

    hf::GameObject* left = Arrow(canvas, "VillageLeftArrow", false);
    hf::GameObject* right = Arrow(canvas, "VillageRightArrow", true);
    // On the world, not the screen: it follows the builder while the construction screen is up.
    auto* displayer = world.builder->gameObject().AddComponent<VillageDisplayer>();
    displayer->leftArrow = left;
    displayer->rightArrow = right;
    // The anchors come in the order of builder->villages, so one index means the same village in
    // both lists.
    for (hf::GameObject* anchor : world.anchors) displayer->villages.push_back(anchor);
    Bind(left->GetComponent<hf::Button>(), displayer, &VillageDisplayer::PreviousVillage);
    Bind(right->GetComponent<hf::Button>(), displayer, &VillageDisplayer::NextVillage);
}

void ConstructionScreen(const VillageWorld& world) {
    hf::GameObject* screen = ui::Overlay("ConstructionCanvas", kHudOrder);
    Describe(screen, false, {Events::OnConstructionOpen}, {Events::OnConstructionExit});
    hf::GameObject* canvas = ui::SafeRoot(screen);
    Builder* builder = world.builder;

    hf::GameObject* bar = ui::Element("BuildProgress", canvas, {0.5f, 1}, {0.5f, 0.5f}, {0, -560}, {640, 56});
    ui::AddImage(bar, hf::Color::Rgb(0x3B2A1C), "pill");
    hf::GameObject* fill = ui::Element("Fill", bar, {0, 0}, {0, 0.5f}, {0, 0}, {0, 0});
    // Anchors from 0 to 1 with a size of zero stretch the fill over the whole bar, whatever size
    // the bar has.
    fill->GetComponent<hf::RectTransform>()->anchorMax = {1, 1};
    ui::AddImage(fill, kGo, "pill");
    auto* slider = bar->AddComponent<hf::Slider>();
    slider->fillRect = fill->GetComponent<hf::RectTransform>();
    // The bar shows progress and is not a control, so the player cannot drag it. Its start value
    // is then set without raising a change event.
    slider->interactable = false;
    slider->SetValueWithoutNotify(0);
    hf::GameObject* percent = ui::Element("BuildPercent", canvas, {0.5f, 1}, {0.5f, 0.5f}, {0, -640}, {500, 90});
    // The builder keeps these two widgets from here on, although they belong to this canvas and
    // not to the world.
    builder->slider = slider;
    builder->sliderText = ui::AddText(percent, "% 0", 60, hf::TextAnchor::MiddleCenter, hf::Color::White());

    hf::GameObject* stock = ui::Element("BuildResource", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 560}, {360, 110});
    ui::AddImage(stock, {0, 0, 0, 0.45f}, "pill");
    ui::AddImage(ui::Element("Icon", stock, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {90, 90}), hf::Color::White(),
                 "icon:brick");
    hf::GameObject* count = ui::Element("Count", stock, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {240, 100});
    ui::AddText(count, "0", 64, hf::TextAnchor::MiddleCenter, hf::Color::White());
    count->AddComponent<ResourceText>();

    hf::GameObject* hold = ui::Element("BuildHoldButton", canvas, {0.5f, 0}, {0.5f, 0.5f}, {-20, 330}, {540, 230});
    ui::AddImage(hold, kBuild, "pill", true);
    ui::Label(hold, "Label", {0, 0}, {520, 200}, 48, "HOLD TO BUILD", "BASILI TUT: İNŞA", hf::Color::White());
    // Building goes on while the player holds, not on a click, so a BuildControl sits here in
    // place of a Button with an onClick handler.
    hold->AddComponent<BuildControl>()->builder = builder;

    hf::Button* done = ui::PillButton(canvas, "ConstructionDone", {-140, 330}, {250, 140}, kUpgrade, "DONE",
                                      "TAMAM", false, nullptr, {1, 0});
    done->gameObject().GetComponentInChildren<hf::Text>()->fontSize = 44;
    Bind(done, done->gameObject().AddComponent<ButtonConstructionExit>(), &ButtonConstructionExit::OnClick);
}

constexpr int kOfferOrder = order::kOffer;  // above the village's screens, below the flying pieces
constexpr hf::Color kVideo = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kNo = hf::Color::Rgb(0xB0A79C);

// The component sits on the canvas while the panel under it is what gets hidden, so `rv` stays on
// an active object when the offer is closed.
void ConstructionOffer() {
    hf::GameObject* canvas = ui::Overlay("CanvasConstructionOffer", kOfferOrder);
    auto* rv = canvas->AddComponent<RV_Construction>();
    rv->constructionOffer = OfferManager::Instance().FindOffer("RV_Construction");
    rv->description = "More bricks to build with";
    hf::GameObject* panel = ui::Fill("ConstructionOfferPanel", canvas);
    auto [safe, window] = ui::DimmedWindow(panel, {900, 700});
    ui::Label(window, "Title", {0, 210}, {820, 130}, 90, "OUT OF BRICKS", "TUĞLA BİTTİ", kVideo);
    ui::Label(window, "Text", {0, 50}, {820, 150}, 48, "Watch a video for\n150 more bricks.",
              "150 tuğla daha için\nbir video izle.");
    // PillButton fills this in through its last argument, so it may be handed to `rv` only after
    // that call.
    hf::GameObject* icon = nullptr;
    hf::Button* watch = ui::PillButton(window, "ConstructionWatchButton", {0, -150}, {620, 160}, kVideo, "+150",
                                       "+150", true, &icon);
    hf::Button* close = ui::PillButton(safe, "ConstructionOfferClose", {0, -520}, {440, 120}, kNo, "LATER",
                                       "SONRA", false);
    rv->constructionPanel = panel;
    rv->claimButton = watch;
    rv->watchAdIcon = icon;
    Bind(watch, rv, &RV_Construction::OnRewardedClick);
    // OnClick belongs to the base class RV. Without the cast, Bind would deduce RV_Construction
    // from one argument and RV from the other, and would not compile.
    Bind(close, static_cast<RV*>(rv), &RV::OnClick);
    // Hidden last, when its children are built and wired.
    panel->SetActive(false);
}

void OfflineEarningsPanel() {
    // Five above the construction offer, so this panel is the upper one if both are open.
    hf::GameObject* canvas = ui::Overlay("CanvasOfflineEarnings", kOfferOrder + 5);
    auto* rv = canvas->AddComponent<RV_OfflineEarnings>();
    hf::GameObject* panel = ui::Fill("OfflineEarningsPanel", canvas);
    auto [safe, window] = ui::DimmedWindow(panel, {900, 800});
    ui::Label(window, "Title", {0, 260}, {820, 130}, 64, "WELCOME BACK!", "TEKRAR HOŞ GELDİN!", ui::kInk);
    ui::Label(window, "Text", {0, 130}, {820, 80}, 48, "Your village earned:", "Köyün kazandı:");
    // Null stands in for the Turkish text, as an amount has no words to translate. `rv` keeps the
    // label so that the amount can be changed.
    rv->rewardText = ui::Label(window, "Reward", {0, 0}, {820, 150}, 100, "0$", nullptr);
    hf::GameObject* icon = nullptr;
    hf::Button* claim = ui::PillButton(window, "OfflineClaimButton", {0, -200}, {620, 160}, kVideo, "CLAIM x3",
                                       "x3 AL", true, &icon);
    hf::Button* decline = ui::PillButton(safe, "OfflineNoThanks", {0, -560}, {440, 120}, kNo, "JUST CLAIM",
                                         "SADECE AL", false);
    rv->panel = panel;
    rv->claimButton = claim;
    rv->watchAdIcon = icon;
    Bind(claim, rv, &RV_OfflineEarnings::ClaimOfflineEarnings);
    Bind(decline, rv, &RV_OfflineEarnings::RefuseOfflineEarnings);
    panel->SetActive(false);
}

}  // namespace

// Turns a place into an anchor at a top corner and an offset from it. Right2 is 4, so it is on the
// right in row 1: anchor {1, 1}, x = -40, y = -560 - 240 = -800.
VillageSpotRect VillageButtonSpot(VillageSpot spot) {
    // Relies on the order of the enumerators: the three left places come first, then the three
    // right ones, each side from top to bottom. Reordering them would move the buttons.
    const int i = int(spot);
    const bool right = i >= 3;
    // A step of 240 under a button 150 high leaves 90 units for its label.
    const float y = -560.0f - 240.0f * float(i % 3);
    return {{right ? 1.0f : 0.0f, 1}, {right ? -40.0f : 40.0f, y}, {150, 150}};
}

// The village screen comes first because it creates the canvas and button row that
// BuildUpgradeScreen later looks up by name.
void BuildVillageHud(const VillageWorld& world) {
    VillageScreen(world);
    ConstructionScreen(world);
    ConstructionOffer();
    OfflineEarningsPanel();
}

}  // namespace content
