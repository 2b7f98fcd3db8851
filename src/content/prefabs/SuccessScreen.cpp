/*
 * Builds the level-success canvas in one call: a dimmed backdrop with stripes, then two
 * full-screen panels, the wheel and the skin progress. The scripts that run the screen go on the
 * canvas first, and each panel builder then creates its objects and stores pointers to them in
 * those scripts. Presses travel back the other way, through handlers that call the script behind
 * the panel. The wheel panel is left active and the progress panel inactive, so the wheel is what
 * shows when the canvas opens.
 */
#include "content/prefabs/SuccessScreen.h"

#include <string>

#include "content/prefabs/UiBuild.h"
#include "game/ads/CanvasSuccess.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/Platform.h"
#include "game/store/ButtonSuccess.h"
#include "game/store/ProgressPanelController.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

using ui::Label;
using ui::PillButton;

constexpr hf::Color kDim{0, 0, 0, 0.6f};
constexpr hf::Color kWindow = hf::Color::Rgb(0xFFF4E0);
constexpr hf::Color kVictory = hf::Color::Rgb(0xF2B705);
constexpr hf::Color kVideo = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kNo = hf::Color::Rgb(0xB0A79C);
constexpr hf::Color kSilhouette = hf::Color::Rgb(0xCFC4B3);
// With the level-end screens, below the flying pieces.
constexpr int kOrder = order::kLevelEnd;

/// The bar's areas, left to right over the arrow's sweep from -450 to 450 (both ends included;
/// a shared edge belongs to the area on its left, the first in the list).
struct AreaSpec {
    int multiplier;
    hf::Color color;
};
// The order is the layout: an entry's index gives its place on the bar, so the x5 area, third of
// five, sits in the middle.
constexpr AreaSpec kAreas[] = {{2, hf::Color::Rgb(0x7FB3E0)},
                               {3, hf::Color::Rgb(0x73C66B)},
                               {5, hf::Color::Rgb(0xF25C54)},
                               {3, hf::Color::Rgb(0x73C66B)},
                               {2, hf::Color::Rgb(0x7FB3E0)}};
// Five areas of 180 make 900, the width of the bar and of the sweep. Adding an area or changing
// the width means changing the bar's size as well, or areas will stick out of it.
constexpr float kSweepStart = -450;
constexpr float kAreaWidth = 180;

// Takes a channel from 0..1 into 0.25..0.80, so an unlit area looks pale and flat but keeps its
// hue: 1 becomes 0.80 and 0 becomes 0.25. The result needs no clamping, and alpha is set to 1
// whatever came in.
hf::Color Dimmed(hf::Color c) { return {c.r * 0.55f + 0.25f, c.g * 0.55f + 0.25f, c.b * 0.55f + 0.25f, 1}; }

// Hands back the button it was given, so a button can be built, wired and stored in one
// expression.
hf::Button* WireButton(hf::Button* button, std::function<void()> fn) {
    button->onClick.Connect(std::move(fn));
    return button;
}

// Sits 80 above the centre to make room below: a window 1050 high ends at -445, and the "no
// thanks" button at -640 has its top edge at -580.
hf::GameObject* Window(hf::GameObject* parent, hf::Vec2 size) {
    hf::GameObject* window = ui::Element("Window", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, size);
    ui::AddImage(window, kWindow, "panel");
    return window;
}

/// An icon with an amount beside it; returns the amount's text, and the icon in `icon`.
hf::Text* Amount(hf::GameObject* parent, const char* name, hf::Vec2 at, const char* sprite, hf::Color tint,
                 hf::GameObject** icon) {
    hf::GameObject* row = ui::Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {400, 130});
    // Measured from the row's left edge, the icon covers 10 to 120. The text box, 280 wide and 60
    // right of the middle, covers 120 to 400, so a left-aligned number starts where the icon ends.
    hf::GameObject* glyph = ui::Element("Icon", row, {0, 0.5f}, {0.5f, 0.5f}, {65, 0}, {110, 110});
    ui::AddImage(glyph, tint, sprite);
    *icon = glyph;
    hf::GameObject* amount = ui::Element("Amount", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, {280, 130});
    return ui::AddText(amount, "0", 86, hf::TextAnchor::MiddleLeft, ui::kInk);
}

// Fills in the fields of `screen` that concern the wheel. The positions and bounds stored here
// must stay in the bar's own units, since the arrow and the areas are compared in them.
void BuildWheel(hf::GameObject* canvas, CanvasSuccess& screen) {
    hf::GameObject* panel = ui::Fill("WheelPanel", canvas);
    hf::GameObject* safe = ui::SafeRoot(panel);
    hf::GameObject* window = Window(safe, {980, 1050});
    Label(window, "Title", {0, 390}, {900, 150}, 120, "VICTORY!", "ZAFER!", kVictory);
    Label(window, "Subtitle", {0, 275}, {900, 70}, 46, "Stop the arrow to multiply", "Oku durdur, ödülü katla");

    hf::GameObject* coin = nullptr;
    hf::GameObject* gem = nullptr;
    screen.moneyText = Amount(window, "MoneyReward", {-210, 150}, "coin", hf::Color::Rgb(0xFFC83D), &coin);
    screen.resourcesText = Amount(window, "ResourceReward", {230, 150}, "resource", hf::Color::Rgb(0x8AD0FF), &gem);
    screen.moneyParent = coin;
    screen.resourcesParent = gem;

    // Children are anchored at the bar's centre, so their x runs from -450 to 450, the same scale
    // as the areas' minX and maxX.
    hf::GameObject* bar = ui::Element("MultiplierBar", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {900, 120});
    int i = 0;
    for (const AreaSpec& spec : kAreas) {
        // For the third area, i = 2: minX is -450 + 360 = -90, the centre is 0 and maxX is 90. The
        // picture is 6 narrower than the area, which leaves a visible gap, while the bounds still
        // touch and leave no hole for the arrow to stop in.
        float minX = kSweepStart + kAreaWidth * float(i);
        hf::GameObject* area = ui::Element("MultiplierArea" + std::to_string(i), bar, {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {minX + kAreaWidth * 0.5f, 0}, {kAreaWidth - 6, 112});
        hf::Image* image = ui::AddImage(area, Dimmed(spec.color), "panel");
        // The temporary string lives until the call returns, and the text component keeps its own
        // copy. No translation is passed, as "x2" reads the same in both languages.
        ui::Label(area, "Label", {0, 0}, {kAreaWidth, 112}, 58, ("x" + std::to_string(spec.multiplier)).c_str(), nullptr,
                  hf::Color::White());
        // Pushed from left to right, which the rule for shared edges depends on. Both colours are
        // stored so that the screen can light an area and dim it again.
        screen.multiplierAreas.push_back({.disabledColor = Dimmed(spec.color),
                                          .activeColor = spec.color,
                                          .multiplier = spec.multiplier,
                                          .image = image,
                                          .minX = minX,
                                          .maxX = minX + kAreaWidth});
        ++i;
    }
    // Starts at the left end of the sweep. Its pivot is its centre, so its x is the line that
    // points at an area, not one of its sides.
    hf::GameObject* arrow = ui::Element("MultiplierArrow", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {kSweepStart, 0}, {14, 170});
    ui::AddImage(arrow, ui::kInk, "pill");
    hf::GameObject* tip = ui::Element("Tip", arrow, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {52, 52});
    ui::AddImage(tip, ui::kInk, "circle");
    screen.multiplierArrow = arrow->GetComponent<hf::RectTransform>();

    // The handlers capture a Ref instead of the raw pointer and test it at each press, so a press
    // does nothing once the Ref is empty.
    hf::Ref<CanvasSuccess> ref(&screen);
    screen.claimButton = WireButton(
        PillButton(window, "SuccessClaimButton", {0, -250}, {680, 170}, kVideo, "CLAIM", "AL", true), [ref] {
            if (ref) ref->ClaimButtonClicked();
        });
    hf::Button* no = WireButton(PillButton(safe, "SuccessNoThanks", {0, -640}, {480, 120}, kNo, "NO THANKS", "HAYIR", false),
                                [ref] {
                                    if (ref) ref->NoThanksButtonClicked();
                                });
    no->transform().SetLocalScale(hf::Vec3::Zero());  // grows in after a second
    screen.noThanksButton = no;
    screen.wheelOfFortunePanel = panel;
}

// Needs `success` to exist already, because the controller keeps a pointer to it. Everything else
// the controller uses is created here and stored in its fields.
void BuildProgress(hf::GameObject* canvas, CanvasSuccess& screen, ButtonSuccess& success) {
    hf::GameObject* panel = ui::Fill("ProgressPanel", canvas);
    auto* controller = panel->AddComponent<ProgressPanelController>();
    // Looked up by name in the running engine's assets, so an engine must be current when the
    // screen is built.
    controller->lockedItem = hf::Engine::Current().assets().Find<ZarnokGame::StoreSystem::LockedItemData>("LockedItems");
    controller->buttonSuccess = &success;
    // Chosen once, while building. On other devices the controller keeps the prefix it came with.
    if (Platform::IsTurkish()) controller->offerPercentagePrefix = "EKLE + %";

    hf::GameObject* safe = ui::SafeRoot(panel);
    hf::GameObject* window = Window(safe, {980, 1050});
    Label(window, "Title", {0, 390}, {900, 150}, 100, "NEW SKIN", "YENİ KOSTÜM", kVictory);
    // Icons draw whole, so the fill rises as the skin's colour on a tile behind its icon.
    hf::GameObject* back = ui::Element("ProgressBackground", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {400, 400});
    controller->backgroundImage = ui::AddImage(back, kSilhouette, "panel");
    // Same place and size as the background tile, so the rising fill covers it exactly.
    hf::GameObject* picture = ui::Element("ProgressPicture", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {400, 400});
    hf::Image* image = ui::AddImage(picture, hf::Color::White(), "panel");
    image->type = hf::ImageType::Filled;
    image->fillMethod = hf::FillMethod::Vertical;
    image->fillOrigin = 0;
    controller->progressImage = image;
    // A child of the filled picture, 300 in 400, which leaves 50 of the tile showing on each side.
    hf::GameObject* icon = ui::Element("ProgressIcon", picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    controller->itemIcon = ui::AddImage(icon, hf::Color::White());
    controller->percentageText =
        ui::Label(window, "Percentage", {0, -130}, {600, 110}, 90, "0%", nullptr, ui::kInk);

    hf::Ref<ProgressPanelController> ref(controller);
    // Passes no Turkish text, so the label gets no translator that could compete with the offer
    // text, whose Text is handed to the controller below.
    hf::Button* extra = WireButton(
        PillButton(window, "ProgressExtraButton", {0, -300}, {680, 170}, kVideo, "GET + %50", nullptr, true), [ref] {
            if (ref) ref->RewardedButtonClicked();
        });
    controller->rewardedButton = extra;
    // "Label" must match the name PillButton gives its text child. The result is used directly, so
    // renaming it there means renaming it here.
    controller->offerPercentageText = extra->transform().Find("Label")->gameObject().GetComponent<hf::Text>();
    // Lies exactly over the extra button, with the same place and size, so the two are
    // alternatives. Both are left active here, and the controller holds a pointer to each.
    controller->claimButton = WireButton(
        PillButton(window, "ProgressClaimButton", {0, -300}, {680, 170}, kVideo, "CLAIM", "AL", true), [ref] {
            if (ref) ref->ClaimButtonClicked();
        });
    hf::Button* no = WireButton(
        PillButton(safe, "ProgressNoThanks", {0, -640}, {480, 120}, kNo, "NO THANKS", "HAYIR", false), [ref] {
            if (ref) ref->NoThanksButtonClicked();
        });
    // Hidden by scale, not by SetActive: the object is active but has no size until something
    // scales it up.
    no->transform().SetLocalScale(hf::Vec3::Zero());
    controller->noThanksButton = no;

    // The store button waits off the right edge and slides in when a skin is won.
    hf::GameObject* store = ui::Element("StoreButton", safe, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 760}, {220, 220});
    ui::AddImage(store, hf::Color::Rgb(0x4FA3E0), "circle");
    hf::GameObject* glyph = ui::Element("Icon", store, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    ui::AddImage(glyph, hf::Color::White(), "icon:shop");
    controller->storeButton = store->GetComponent<hf::RectTransform>();
    // A bare marker with no image, level with the store button at 760; just its position matters.
    hf::GameObject* landing = ui::Element("ItemJumpPos", safe, {0.5f, 0.5f}, {0.5f, 0.5f}, {250, 760}, {10, 10});
    controller->itemJumpPos = landing->GetComponent<hf::RectTransform>();

    // Switched off last, when its contents are built and wired. The screen keeps the pointer it
    // needs to show the panel after the wheel.
    screen.progressPanel = panel;
    panel->SetActive(false);
}

}  // namespace

void BuildSuccessScreen(bool bossLevel) {
    hf::GameObject* canvas = ui::Overlay("CanvasSuccess", kOrder);
    auto* d = canvas->AddComponent<ZarnokGame::UISystem::CanvasObject>();
    // Starts hidden and is opened by the finished-game event; its priority among canvas objects is
    // the same number as its drawing order.
    d->shouldStartActive = false;
    d->priority = kOrder;
    d->eventNamesToActivate = {Events::OnGameFinished};
    // The dim catches the pointer, so nothing behind the screen can be pressed. The pattern over
    // it does not.
    ui::AddImage(ui::Fill("Dim", canvas), kDim, {}, true);
    hf::GameObject* pattern = ui::Fill("Pattern", canvas);
    auto* raw = pattern->AddComponent<hf::RawImage>();
    raw->texture = "stripes";
    raw->color = {kVictory.r, kVictory.g, kVictory.b, 0.25f};
    raw->raycastTarget = false;

    // Both scripts must exist before the two builders run, since the builders write straight into
    // them.
    auto* success = canvas->AddComponent<ButtonSuccess>();
    auto* screen = canvas->AddComponent<CanvasSuccess>();
    screen->isBossLevel = bossLevel;
    BuildWheel(canvas, *screen);
    BuildProgress(canvas, *screen, *success);
}

}  // namespace content
