/*
 * Builds the video offers around a battle: three round side buttons, the extra-egg card, the
 * overlay template of the egg slot and the interstitial timer. The code makes the objects, fills
 * in the fields of the RV_ components and connects taps to their OnClick or Decline; what an offer
 * then does is left to those components. The side buttons share one template function and are
 * registered with a SideRewardedRenderer, paired with the offers found in the OfferManager. Tap
 * handlers hold an hf::Ref and test it, so a tap that comes after its component is gone does
 * nothing.
 */
#include "content/prefabs/SideOffers.h"

#include <string>
#include <vector>

#include "content/EngineSetup.h"
#include "content/data/LoadEggs.h"
#include "content/prefabs/Prefabs.h"
#include "content/prefabs/SortingOrders.h"
#include "content/prefabs/UiBuild.h"
#include "game/ads/InterstitialTimer.h"
#include "game/ads/RV_Coin.h"
#include "game/ads/RV_EggPanel.h"
#include "game/ads/RV_EggSlot.h"
#include "game/ads/RV_RandomEgg.h"
#include "game/ads/RV_Speed.h"
#include "game/battle/HealthBar.h"
#include "game/board/TapTarget.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/CanvasObject.h"
#include "game/meta/OfferManager.h"
#include "game/meta/SideRewardedRenderer.h"
#include "game/ui/LookAtCamera.h"
#include "platform/engine/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

constexpr hf::Color kVideo = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kCardColor = hf::Color::Rgb(0xFFF4E0);
constexpr int kSideOrder = order::kSideOffer;
constexpr float kButtonSize = 210;

// Every level uses the same icon; the levels are told apart by the colours of EggColors. Both
// lists have kEggLevels entries and are indexed by level, so they must stay the same length.
std::vector<std::string> EggSprites() { return std::vector<std::string>(size_t(kEggLevels), "icon:egg"); }
std::vector<hf::Color> EggColors() {
    std::vector<hf::Color> colors;
    for (int l = 0; l < kEggLevels; ++l) colors.push_back(FindEggSpec(l).color);
    return colors;
}

/// A round side button: its picture, a countdown ring around it and the video icon at its corner.
/// `anchor` is a screen corner side ({0, y} left, {1, y} right); `x` inwards from that edge.
template <class T>
T* SideButton(hf::GameObject* canvas, const char* name, hf::Vec2 anchor, hf::Vec2 at, const char* sprite,
              hf::Color tint, const char* caption) {
    // T has to offer button, counter, counterFill, watchAdIcon and OnClick, since they are filled
    // in or called below. The children are added from back to front: ring, face, picture, caption,
    // video icon.
    hf::GameObject* go = ui::Element(name, canvas, anchor, {0.5f, 0.5f}, at, {kButtonSize, kButtonSize});
    ui::AddImage(go, hf::Color::Rgb(0x2D6FB2), "circle", true);
    auto* button = go->AddComponent<hf::Button>();
    go->AddComponent<ButtonSound>();
    auto* rv = go->AddComponent<T>();
    rv->button = button;

    hf::GameObject* ring = ui::Element("Counter", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize});
    hf::Image* fill = ui::AddImage(ring, kVideo, "circle");
    fill->type = hf::ImageType::Filled;
    fill->fillMethod = hf::FillMethod::Radial360;
    fill->fillOrigin = 2;
    rv->counter = ring;
    rv->counterFill = fill;
    // The face covers the middle of the filled circle, so what remains visible is a rim of (210 -
    // 174) / 2 = 18 units, which reads as a ring.
    hf::GameObject* face = ui::Element("Face", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kButtonSize - 36, kButtonSize - 36});
    ui::AddImage(face, hf::Color::Rgb(0x2D6FB2), "circle");
    hf::GameObject* picture = ui::Element("Picture", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {110, 110});
    ui::AddImage(picture, tint, sprite);
    if (caption) {
        hf::GameObject* text = ui::Element("Caption", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -58}, {170, 60});
        ui::AddText(text, caption, 44, hf::TextAnchor::MiddleCenter, hf::Color::White());
    }
    hf::GameObject* icon = ui::Element("VideoIcon", go, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {80, 80});
    ui::AddImage(icon, hf::Color::White(), "icon:video");
    rv->watchAdIcon = icon;
    hf::Ref<T> ref(rv);
    button->onClick.Connect([ref] {
        if (ref) ref->OnClick();
    });
    // Starts switched off, so the button stays out of sight until its offer is shown.
    go->SetActive(false);
    return rv;
}

}  // namespace

void BuildSideOffers() {
    hf::GameObject* canvas = ui::Overlay("CanvasSideOffers", kSideOrder);
    auto& offers = OfferManager::Instance();
    auto* renderer = canvas->AddComponent<SideRewardedRenderer>();
    // They sit among the HUD's buttons, so they move with them.
    hf::GameObject* hud = ui::HudRoot(canvas);

    // The free spots: under the menu columns on either side, above the board's round buttons, and
    // beside the enemy base, above where the tutorial's messages show.
    auto* coin = SideButton<RV_Coin>(hud, "CoinOffer", {0, 1}, {130, -915}, "icon:coin", hf::Color::Rgb(0xFFC83D), nullptr);
    coin->coinOffer = offers.FindOffer("RV_Coin");
    coin->multiplier = 2;
    // Takes the place and size a caption would have had, which is why nullptr is passed above.
    // Building the text here gives the component a pointer to it, so the label can be changed
    // later.
    hf::GameObject* text = ui::Element("Multiplier", &coin->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -58}, {170, 60});
    // The starting text matches the multiplier of 2 set above; change both together.
    coin->multiplierText = ui::AddText(text, "x2", 46, hf::TextAnchor::MiddleCenter, hf::Color::White());

    auto* egg = SideButton<RV_RandomEgg>(hud, "RandomEggOffer", {0, 1}, {345, -330}, "icon:egg",
                                         FindEggSpec(0).color, nullptr);
    egg->randomEggOffer = offers.FindOffer("RV_RandomEgg");
    egg->eggSprites = EggSprites();
    egg->eggColors = EggColors();
    // Looks up the child that SideButton names "Picture". The result is used without a check, so
    // the two names must stay equal.
    egg->eggImage = egg->gameObject().transform().Find("Picture")->gameObject().GetComponent<hf::Image>();

    auto* speed = SideButton<RV_Speed>(hud, "SpeedOffer", {1, 1}, {-130, -915}, "icon:speed", hf::Color::White(), nullptr);
    speed->speedOffer = offers.FindOffer("RV_Speed");
    hf::GameObject* st = ui::Element("Multiplier", &speed->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -58}, {170, 60});
    speed->multiplierText = ui::AddText(st, "x", 46, hf::TextAnchor::MiddleCenter, hf::Color::White());

    // The offer pointer has a different field name in each class, so the entries are first added
    // without it and then completed by index. The order of this list decides the indices below: 0
    // is the coin, 1 the speed, 2 the egg. Reordering one without the other would pair a button
    // with another button's offer.
    for (RV_SideOffer* rv : std::initializer_list<RV_SideOffer*>{coin, speed, egg})
        renderer->relatedOffers.push_back({.offer = nullptr, .isShown = false, .rv = rv});
    renderer->relatedOffers[0].offer = coin->coinOffer;
    renderer->relatedOffers[1].offer = speed->speedOffer;
    renderer->relatedOffers[2].offer = egg->randomEggOffer;
}

void BuildEggPanel() {
    hf::GameObject* canvas = ui::Overlay("CanvasEggPanel", kSideOrder);
    auto* d = canvas->AddComponent<ZarnokGame::UISystem::CanvasObject>();
    d->shouldStartActive = true;
    d->priority = kSideOrder;
    // The card goes away by itself on this event, so nothing here has to hide it when the battle
    // begins.
    d->eventNamesToDeactivate = {Events::OnGameStarted};

    // Over the enemy's half of the lane, where nothing can be touched until the battle starts.
    hf::GameObject* card = ui::Element("EggPanel", canvas, {0.5f, 1}, {0.5f, 0.5f}, {0, -612}, {580, 230});
    ui::AddImage(card, kCardColor, "panel", true);
    auto* rv = card->AddComponent<RV_EggPanel>();
    rv->eggSprites = EggSprites();
    rv->eggColors = EggColors();
    hf::GameObject* picture = ui::Element("EggPicture", card, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {120, 120});
    rv->eggSprite = ui::AddImage(picture, hf::Color::White(), "icon:egg");
    ui::Label(card, "Title", {50, 68}, {400, 70}, 34, "ONE MORE EGG", "BİR YUMURTA DAHA");
    // PillButton fills this in through its last argument, so it can be read only after that call.
    hf::GameObject* icon = nullptr;
    hf::Button* claim =
        ui::PillButton(card, "EggPanelClaim", {68, -40}, {420, 110}, kVideo, "FREE", "BEDAVA", true, &icon);
    rv->claimButton = claim;
    rv->watchAdIcon = icon;
    hf::Button* closeButton = ui::CloseButton(card, "EggPanelClose", 70);
    hf::Ref<RV_EggPanel> ref(rv);
    claim->onClick.Connect([ref] {
        if (ref) ref->OnClick();
    });
    // Closing counts as declining the offer: it goes through the component, not straight to hiding
    // the card.
    closeButton->onClick.Connect([ref] {
        if (ref) ref->Decline();
    });
}

// The template is made on the first call and keeps the same address afterwards. Its lambda builds
// the contents on the root it is given, so the offer is looked up when the lambda runs and not
// when the template is made.
const hf::Prefab& RewardedEggSlotPrefab() {
    static const hf::Prefab prefab{"RewardedEggSlot", [](hf::GameObject& root) {
        auto* rv = root.AddComponent<RV_EggSlot>();
        // Six is the fallback: it stands when the offer is not found or its own time is zero or
        // negative. An offer with a time of 10 gives 10.
        rv->offerTime = 6;
        if (OfferSO* offer = OfferManager::Instance().FindOffer("RV_EggSlot"); offer && offer->offerTime > 0)
            rv->offerTime = offer->offerTime;
        // The whole slot is the tap target: the egg's own collider is off while the offer runs.
        root.SetLayer(layer::kPlatform);
        auto* box = root.AddComponent<hf::BoxCollider>();
        // With its centre at 0.3, the 0.6 high box reaches from 0 to 0.6, so it stands on the
        // slot's origin instead of being half sunk below it.
        box->size = {1, 0.6f, 1};
        box->center = {0, 0.3f, 0};
        hf::Ref<RV_EggSlot> ref(rv);
        root.AddComponent<TapTarget>()->onTap.Connect([ref] {
            if (ref) ref->OnClick();
        });

        hf::GameObject* holder = hf::GameObject::Create("Countdown", &root);
        holder->transform().SetLocalPosition({0, 1.0f, 0});
        // Sits on the holder, so the bar and the video icon turn to the camera as one piece.
        holder->AddComponent<LookAtCamera>();
        auto* bar = holder->AddComponent<HealthBar>();
        hf::GameObject* back = hf::GameObject::Create("Background", holder);
        auto* backShape = back->AddComponent<hf::ShapeRenderer>();
        backShape->size = {0.9f, 0.14f, 0.02f};
        backShape->color = hf::Color::Rgb(0x2B2B2B);
        backShape->castShadow = false;
        hf::GameObject* fill = hf::GameObject::Create("Bar", holder);
        // The fill shape is 1 wide and shifted by 0.5, so its left edge lies on this object's
        // origin. Placed at -0.45 and scaled to 0.9 it covers -0.45 to 0.45, the full width of the
        // background. Changing the x scale therefore moves the right end alone: at 0.45 the bar
        // covers -0.45 to 0.
        fill->transform().SetLocalPosition({-0.45f, 0, 0});
        fill->transform().SetLocalScale({0.9f, 1, 1});
        auto* fillShape = fill->AddComponent<hf::ShapeRenderer>();
        // Lower than the background, so a dark edge of 0.015 shows above and below, and deeper, so
        // it stands out 0.015 in front of it and is not hidden inside.
        fillShape->size = {1, 0.11f, 0.05f};
        fillShape->offset = {0.5f, 0, 0};
        fillShape->color = kVideo;
        fillShape->castShadow = false;
        bar->background = backShape;
        bar->bar = fill;
        rv->healthBar = bar;

        hf::GameObject* icon = hf::GameObject::Create("VideoIcon", holder);
        icon->transform().SetLocalPosition({0, 0.32f, 0});
        auto* glyph = icon->AddComponent<hf::ShapeRenderer>();
        glyph->icon = "video";
        glyph->size = {0.45f, 0.45f, 0.01f};
        glyph->castShadow = false;
        rv->watchAdIcon = icon;
    }};
    return prefab;
}

void BuildInterstitialTimer() {
    // Makes repeated calls harmless: with a timer already present in the engine, no second one is
    // created.
    if (hf::Engine::Current().FindObjectOfType<InterstitialTimer>()) return;
    hf::GameObject::Create("InterstitialTimer")->AddComponent<InterstitialTimer>();
}

}  // namespace content
