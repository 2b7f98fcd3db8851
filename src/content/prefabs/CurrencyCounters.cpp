/*
 * Builds the HUD's money and resource counters and the flying pieces that pay into them.
 * BuildCurrencyCounters makes one canvas, puts a mirrored pill for each currency under its safe
 * root and hands the text, icon and canvas to the display component on the pill. It then creates a
 * MoneyPopper on an object of its own and gives it the addresses of the two piece prefabs, which
 * are function statics and so stay valid across scenes.
 */
#include "content/prefabs/CurrencyCounters.h"

#include "content/prefabs/UiBuild.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/MoneyPopUI.h"
#include "game/economy/MoneyPopper.h"
#include "game/economy/ResourceDisplay.h"
#include "game/economy/ResourcePopUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

constexpr hf::Color kCoin = hf::Color::Rgb(0xFFC83D);
constexpr hf::Color kResource = hf::Color::Rgb(0xC0703A);
constexpr hf::Color kPill{0, 0, 0, 0.45f};
constexpr int kHudSortingOrder = order::kHud;

// Shared by both currencies; Piece is the component that runs the flight. It is added last, when
// the rect and the image are already on the object.
template <class Piece>
void BuildPiece(hf::GameObject& root, hf::Color color, const char* sprite, hf::Vec2 size) {
    auto* rect = root.AddComponent<hf::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};  // the piece places its pivot on screen points
    rect->sizeDelta = size;
    root.transform().SetLocalScale(hf::Vec3::Zero());  // grows on take-off
    ui::AddImage(&root, color, sprite);  // never catches the pointer: taps go through the flight
    root.AddComponent<Piece>();
}

// Plain pointers into the scene just built; the struct owns nothing and is used up while the
// displays are wired.
struct Counter {
    hf::GameObject* pill;
    hf::Image* icon;
    hf::Text* text;
};

/// A pill with an icon on the outer side and the amount beside it.
Counter BuildCounter(hf::GameObject* canvas, const char* name, bool right, hf::Color color,
                     const char* sprite) {
    // One layout serves both sides by mirroring. On the left, anchor and pivot x are 0 and the
    // offset is +40; on the right they are 1 and -40, so the pill keeps the same margin from its
    // edge.
    const float side = right ? 1.0f : 0.0f;
    const float x = right ? -40.0f : 40.0f;
    auto* pill = ui::Element(name, canvas, {side, 1}, {side, 1}, {x, -70}, {380, 110});
    ui::AddImage(pill, kPill, "pill");
    auto* icon = ui::Element("Icon", pill, {side, 0.5f}, {0.5f, 0.5f}, {right ? -55.0f : 55.0f, 0}, {96, 96});
    auto* image = ui::AddImage(icon, color, sprite);
    // The label is shifted away from the icon. On the left pill the icon covers x 7 to 103 and the
    // label 116 to 360 of 380, so a long amount has 244 units before it leaves its box.
    auto* label =
        ui::Element("Amount", pill, {0.5f, 0.5f}, {0.5f, 0.5f}, {right ? -48.0f : 48.0f, 0}, {244, 100});
    auto* text =
        ui::AddText(label, "0", 60, right ? hf::TextAnchor::MiddleRight : hf::TextAnchor::MiddleLeft);
    return {pill, image, text};
}

}  // namespace

const hf::Prefab& MoneyPiecePrefab() {
    static const hf::Prefab prefab{"MoneyPiece", [](hf::GameObject& root) {
                                       BuildPiece<MoneyPopUI>(root, kCoin, "coin", {72, 72});
                                   }};
    return prefab;
}

const hf::Prefab& ResourcePiecePrefab() {
    static const hf::Prefab prefab{"ResourcePiece", [](hf::GameObject& root) {
                                       BuildPiece<ResourcePopUI>(root, kResource, "resource", {80, 64});
                                   }};
    return prefab;
}

void BuildCurrencyCounters(bool withResource) {
    auto* canvasObject = hf::GameObject::Create("CurrencyCanvas");
    canvasObject->AddComponent<hf::RectTransform>();
    auto* canvas = canvasObject->AddComponent<hf::Canvas>();
    canvas->sortingOrder = kHudSortingOrder;
    canvasObject->AddComponent<hf::CanvasScaler>();
    hf::GameObject* safe = ui::HudRoot(canvasObject);

    Counter coins = BuildCounter(safe, "MoneyCounter", false, kCoin, "coin");
    auto* money = coins.pill->AddComponent<MoneyDisplay>();
    money->parentCanvas = canvas;
    money->textField = coins.text;
    money->moneyIcon = coins.icon;

    if (withResource) {
        Counter bricks = BuildCounter(safe, "ResourceCounter", true, kResource, "resource");
        auto* resource = bricks.pill->AddComponent<ResourceDisplay>();
        resource->parentCanvas = canvas;
        resource->textField = bricks.text;
        resource->resourceIcon = bricks.icon;
    }

    auto* popper = hf::GameObject::Create("MoneyPopper")->AddComponent<MoneyPopper>();
    // Both templates are set even when withResource is false; that flag decides just whether the
    // second counter is built.
    popper->moneyTemplate = &MoneyPiecePrefab();
    popper->resourceTemplate = &ResourcePiecePrefab();
}

}  // namespace content
