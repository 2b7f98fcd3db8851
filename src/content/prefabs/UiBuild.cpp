/*
 * Assembles UI objects in layers: the lowest functions create an object with its rectangle, the
 * next add an image or a text to it, and the larger ones combine these into labels, buttons and
 * windows. Callers get back the object or the component they are likely to change later. The
 * safe-area functions are tied together by a shared child name, through which a screen's safe root
 * can be found again after it was built.
 */
#include "content/prefabs/UiBuild.h"

#include <cmath>

#include "game/framework/ButtonSound.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TextTranslator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace content::ui {

hf::GameObject* Element(const std::string& name, hf::GameObject* parent, hf::Vec2 anchor, hf::Vec2 pivot,
                        hf::Vec2 position, hf::Vec2 size) {
    auto* go = hf::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<hf::RectTransform>();
    // With both anchors on one point, sizeDelta is the element's actual size, and it does not
    // stretch with the parent.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return go;
}

hf::GameObject* Fill(const std::string& name, hf::GameObject* parent, float inset) {
    auto* go = hf::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<hf::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // With the anchors on opposite corners, sizeDelta is added to the parent's size, so it has to
    // be negative to shrink: an inset of 30 in a parent 1000 wide gives 940.
    rect->sizeDelta = {-2 * inset, -2 * inset};
    return go;
}

hf::Image* AddImage(hf::GameObject* go, hf::Color color, const std::string& sprite, bool catchesPointer) {
    auto* image = go->AddComponent<hf::Image>();
    image->color = color;
    image->sprite = sprite;
    // Off unless asked for, so a decorative image does not take presses meant for something under
    // it.
    image->raycastTarget = catchesPointer;
    return image;
}

hf::Text* AddText(hf::GameObject* go, const std::string& text, float size, hf::TextAnchor alignment,
                  hf::Color color) {
    auto* t = go->AddComponent<hf::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = alignment;
    t->color = color;
    // Text never catches the pointer, so a press on a button's label reaches the button's own
    // image.
    t->raycastTarget = false;
    return t;
}


hf::GameObject* Overlay(const char* name, int order) {
    auto* go = hf::GameObject::Create(name);
    go->AddComponent<hf::RectTransform>();
    go->AddComponent<hf::Canvas>()->sortingOrder = order;
    go->AddComponent<hf::CanvasScaler>();
    return go;
}

// SafeRootOf searches for this name, so both kinds of safe root must be created with it.
constexpr const char* kSafeRoot = "SafeArea";

hf::GameObject* SafeRoot(hf::GameObject* screenFill) {
    hf::GameObject* go = Fill(kSafeRoot, screenFill);
    go->AddComponent<SafeArea>();
    return go;
}

// The HUD's top row stands 70 below the screen's edge: a notch up to 60 deep leaves it 10 clear
// where it is; a deeper one pushes it down by the rest.
constexpr float kHudTopAllowance = 70 - 10;

hf::GameObject* HudRoot(hf::GameObject* screenFill) {
    hf::GameObject* go = Fill(kSafeRoot, screenFill);
    auto* area = go->AddComponent<SafeArea>();
    // A notch 100 deep exceeds the allowance by 40, so a row at 70 moves to 110 and stays 10 clear
    // of it.
    area->topAllowance = kHudTopAllowance;
    // The allowance can be set only once the component exists, so it is applied here explicitly to
    // take effect at once.
    area->Apply();
    return go;
}

// The dim goes on the full screen and the window in the safe root, so the dark backdrop also
// reaches behind a notch while the window keeps clear of it.
DimmedScreen DimmedWindow(hf::GameObject* screenFill, hf::Vec2 size) {
    AddImage(Fill("Dim", screenFill), {0, 0, 0, 0.6f}, {}, true);
    hf::GameObject* safe = SafeRoot(screenFill);
    hf::GameObject* window = Element("Window", safe, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, size);
    AddImage(window, hf::Color::Rgb(0xFFF4E0), "panel");
    return {safe, window};
}

// Falls back to the object itself, so callers can use the result as a parent without a check.
hf::GameObject* SafeRootOf(hf::GameObject* screenFill) {
    hf::Transform* safe = screenFill->transform().Find(kSafeRoot);
    return safe ? &safe->gameObject() : screenFill;
}

hf::Text* Label(hf::GameObject* parent, const char* name, hf::Vec2 position, hf::Vec2 size, float fontSize,
                const char* en, const char* tr, hf::Color color) {
    hf::GameObject* go = Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    hf::Text* text = AddText(go, en, fontSize, hf::TextAnchor::MiddleCenter, color);
    // The text starts in English; the translator, which gets both versions, is added just when
    // there is a Turkish one. `en` must not be null in either case.
    if (tr) go->AddComponent<TextTranslator>()->translations = {{"en", en}, {"tr", tr}};
    return text;
}

// `icon` is written only for a video button. Otherwise the caller's pointer keeps its old value,
// so it should be set to null beforehand.
hf::Button* PillButton(hf::GameObject* parent, const char* name, hf::Vec2 position, hf::Vec2 size, hf::Color color,
                       const char* en, const char* tr, bool video, hf::GameObject** icon, hf::Vec2 anchor) {
    hf::GameObject* go = Element(name, parent, anchor, {0.5f, 0.5f}, position, size);
    // The pill has to catch the pointer, because its label and icon let presses through.
    AddImage(go, color, "pill", true);
    auto* button = go->AddComponent<hf::Button>();
    go->AddComponent<ButtonSound>();
    // On a video button 680 wide the label is 500 wide and 60 right of the centre, so it starts
    // 150 from the left edge, past the icon that ends at 125. Without the icon it is centred with
    // 20 free on each side.
    Label(go, "Label", {video ? 60.0f : 0.0f, 0}, {size.x - (video ? 180.0f : 40.0f), size.y}, 52, en, tr,
          hf::Color::White());
    if (video) {
        hf::GameObject* glyph = Element("VideoIcon", go, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {90, 90});
        AddImage(glyph, hf::Color::White(), "icon:video");
        if (icon) *icon = glyph;
    }
    return button;
}

hf::Text* MoneyAmount(hf::GameObject* box, float iconSide, float fontSize, hf::TextAnchor alignment, hf::Color color,
                      const std::string& text) {
    AddImage(Element("Coin", box, {0, 0.5f}, {0, 0.5f}, {0, 0}, {iconSide, iconSide}), hf::Color::White(), "icon:coin");
    // A fifth of the coin's side is left as a gap: a coin of 50 puts the number 60 from the box's
    // left edge.
    const float left = iconSide * 1.2f;
    hf::GameObject* amount = Fill("Amount", box);
    auto* rect = amount->GetComponent<hf::RectTransform>();
    rect->sizeDelta = {-left, 0};
    // Narrowing happens around the centre, so the rectangle moves right by half of what it lost.
    // Its left edge then clears the coin and its right edge stays on the box's.
    rect->anchoredPosition = {left / 2, 0};
    return AddText(amount, text, fontSize, alignment, color);
}

hf::Button* CloseButton(hf::GameObject* window, const std::string& name, float side) {
    // For a side of 110 the centre lies 19.8 in from the corner, so the disc, with a radius of 55,
    // reaches 35.2 past both edges.
    const float inset = side * 0.18f;  // over the corner's rounding, a little outside the window
    hf::GameObject* go = Element(name, window, {1, 1}, {0.5f, 0.5f}, {-inset, -inset}, {side, side});
    auto* disc = AddImage(go, hf::Color::Rgb(0xD9534F), "circle", true);
    // The letter scales with the disc and is rounded to a whole font size: 110 gives 61.6, so 62.
    AddText(Fill("X", go), "X", std::round(side * 0.56f), hf::TextAnchor::MiddleCenter);
    auto* button = go->AddComponent<hf::Button>();
    button->targetGraphic = disc;
    go->AddComponent<ButtonSound>();
    return button;
}

}  // namespace content::ui
