#pragma once
// Small builders of UI objects shared by this folder's prefabs.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hf {
class Button;
}

namespace content::ui {

/// A child with a RectTransform: anchored at `anchor` (both corners), pivot `pivot`.
hf::GameObject* Element(const std::string& name, hf::GameObject* parent, hf::Vec2 anchor, hf::Vec2 pivot,
                        hf::Vec2 position, hf::Vec2 size);
/// A child that fills its parent, inset by `inset` canvas units on every side.
hf::GameObject* Fill(const std::string& name, hf::GameObject* parent, float inset = 0);
hf::Image* AddImage(hf::GameObject* go, hf::Color color, const std::string& sprite = {},
                    bool catchesPointer = false);
hf::Text* AddText(hf::GameObject* go, const std::string& text, float size, hf::TextAnchor alignment,
                  hf::Color color = hf::Color::White());

/// The dark brown of text on light panels.
inline constexpr hf::Color kInk = hf::Color::Rgb(0x5A3A22);

/// A screen-space canvas of its own, drawn at `order` among the canvases.
hf::GameObject* Overlay(const char* name, int order);
/// A child of `screenFill` (an object that covers the whole screen, such as a canvas) that covers
/// only the device's safe area: what the player taps or reads goes in it, clear of a notch and
/// rounded corners, while backdrops stay on `screenFill`.
hf::GameObject* SafeRoot(hf::GameObject* screenFill);
/// A safe root for the HUD along the top of a screen (counters, menu buttons, side offers): its
/// own top margin is room for a status bar, so only a notch deeper than that pushes it down, by
/// the rest, keeping a small gap below the notch.
hf::GameObject* HudRoot(hf::GameObject* screenFill);
/// The safe root SafeRoot or HudRoot gave `screenFill`, or `screenFill` itself when it has none.
hf::GameObject* SafeRootOf(hf::GameObject* screenFill);

struct DimmedScreen {
    hf::GameObject* safe;  ///< the screen's safe area, for what goes beside the window
    hf::GameObject* window;
};
/// A centred cream window on a dimmed `screenFill` (the dim catches the pointer: nothing behind
/// can be used), the window inside the screen's safe area.
DimmedScreen DimmedWindow(hf::GameObject* screenFill, hf::Vec2 size);
/// A centred label; with `tr`, a Turkish translation beside the English text.
hf::Text* Label(hf::GameObject* parent, const char* name, hf::Vec2 position, hf::Vec2 size, float fontSize,
                const char* en, const char* tr, hf::Color color = kInk);
/// A pill button with a label (and the click sound), and the video icon on its left when `video`.
hf::Button* PillButton(hf::GameObject* parent, const char* name, hf::Vec2 position, hf::Vec2 size, hf::Color color,
                       const char* en, const char* tr, bool video, hf::GameObject** icon = nullptr,
                       hf::Vec2 anchor = {0.5f, 0.5f});

/// How a screen writes an amount of money (a price, a reward): the coin, then the number, inside
/// `box`; the coin is as tall as `iconSide`. Returns the number's text. The board's and the
/// turrets' own labels keep their signed forms ("20 $", "$12K", "TURRET $ 150").
hf::Text* MoneyAmount(hf::GameObject* box, float iconSide, float fontSize, hf::TextAnchor alignment,
                      hf::Color color = hf::Color::White(), const std::string& text = {});

/// The close button every window has: a red disc with a white cross on the window's top-right
/// corner, with the click sound; `side` is its diameter.
hf::Button* CloseButton(hf::GameObject* window, const std::string& name, float side = 110);

}  // namespace content::ui
