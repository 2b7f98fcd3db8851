/*
 * Paints an on-screen advertisement back to front: gradient, card with a pulsing icon, titles,
 * then countdown and button. Nothing is kept between calls; the remaining seconds and the
 * permission to close come from the ad, and the clock argument drives only the icon's pulse. The
 * returned layout holds the same button rectangle that was painted, so presses are tested against
 * what the player sees.
 */
#include "platform/render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/IconSet.h"

namespace hf {

AdOverlayLayout PaintAdOverlay(const OnScreenAd& ad, Vec2 size, float t, DrawList& out,
                               const AdOverlayWords& words) {
    AdOverlayLayout layout;
    const float w = size.x, h = size.y;
    // Layout in units of a 450-pixel-wide portrait screen, so it keeps its proportions at any size.
    const float u = std::min(w / 450.0f, h / 975.0f);
    const bool rewarded = ad.kind == AdKind::Rewarded;
    const Color top = rewarded ? Color::Rgb(0x2b1d5c) : Color::Rgb(0x0f3b4a);
    const Color bottom = rewarded ? Color::Rgb(0x120b2a) : Color::Rgb(0x081c26);
    const Color accent = rewarded ? Color::Rgb(0xffc233) : Color::Rgb(0x3fd6c1);
    const Color soft{1, 1, 1, 0.72f};
    out.AddGradientRect({0, 0, w, h}, top, bottom);

    // The "video": a card with a gently pulsing icon.
    const float cardW = 330 * u, cardH = 220 * u;
    const Rect card{(w - cardW) / 2, h * 0.30f - cardH / 2, cardW, cardH};
    out.AddRoundedRect({card.x, card.y + 6 * u, card.width, card.height}, 26 * u, {0, 0, 0, 0.25f});
    out.AddRoundedRect(card, 26 * u, {1, 1, 1, 0.09f});
    // Swings between 0.95 and 1.05 about every 1.57 seconds, so the icon runs from 104.5 to 115.5
    // units around a fixed centre.
    const float pulse = 1 + 0.05f * std::sin(t * 4.0f);
    const float icon = 110 * u * pulse;
    out.AddIcon(IconCodepoint(rewarded ? "video" : "ad"),
                {card.center().x - icon / 2, card.center().y - icon / 2, icon, icon}, Color::White());

    out.AddOwnedText(rewarded ? words.rewardedTitle : words.interstitialTitle, 30 * u, Color::White(),
                     {0, card.y + card.height + 28 * u, w, 40 * u}, TextAnchor::MiddleCenter);
    if (!words.caption.empty())
        out.AddOwnedText(words.caption, 22 * u, accent, {0, card.y + card.height + 72 * u, w, 30 * u},
                         TextAnchor::MiddleCenter);

    // Rounds up, so 4.2 shows 5; the small subtraction keeps 3.0005 at 3 instead of 4, and a
    // negative time gives 0.
    const int secondsLeft = int(std::ceil(std::max(ad.secondsLeft, 0.0f) - 1e-3f));
    if (rewarded) {
        // Countdown ring: the part still to watch, shrinking clockwise.
        const float r = 46 * u;
        const Vec2 c{w / 2, h * 0.68f};
        out.AddEllipse({c.x - r, c.y - r, 2 * r, 2 * r}, {1, 1, 1, 0.12f});
        // The ring empties once per second around the number of seconds left.
        const float phase = ad.secondsLeft - std::floor(ad.secondsLeft);
        const int steps = 40;
        // The centre plus 41 rim points, since both ends of the arc are stored.
        Vec2 pie[steps + 2];
        pie[0] = c;
        for (int i = 0; i <= steps; ++i) {
            // Starts at the top: 4.25 seconds left gives a quarter pie, and an exact whole second
            // gives a full one rather than nothing.
            float a = -kPi / 2 + 2 * kPi * (phase > 0 ? phase : 1.0f) * float(i) / float(steps);
            pie[i + 1] = {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
        }
        out.AddPolygon(pie, steps + 2, {accent.r, accent.g, accent.b, 0.9f});
        // Covers the middle of the pie with the background's lower colour, leaving a band 0.22 of
        // the radius wide; it must come after the pie and before the number.
        const float ir = r * 0.78f;
        out.AddEllipse({c.x - ir, c.y - ir, 2 * ir, 2 * ir}, bottom);
        out.AddOwnedText(std::to_string(secondsLeft), 38 * u, Color::White(), {c.x - r, c.y - r, 2 * r, 2 * r},
                         TextAnchor::MiddleCenter);
        out.AddOwnedText(words.watchHint, 16 * u, soft, {0, c.y + r + 22 * u, w, 26 * u},
                         TextAnchor::MiddleCenter);
    }

    if (ad.canClose) {
        layout.closable = true;
        if (rewarded) {
            const float d = 44 * u;
            layout.closeButton = {w - d - 18 * u, 18 * u, d, d};
            out.AddEllipse(layout.closeButton, {1, 1, 1, 0.18f});
            out.AddOwnedText("\xC3\x97", 30 * u, Color::White(), layout.closeButton, TextAnchor::MiddleCenter);
        } else {
            const float bw = 120 * u, bh = 44 * u;
            layout.closeButton = {w - bw - 18 * u, 18 * u, bw, bh};
            out.AddRoundedRect(layout.closeButton, bh / 2, accent);
            out.AddOwnedText(words.skip, 19 * u, Color::Rgb(0x081c26), layout.closeButton,
                             TextAnchor::MiddleCenter);
        }
    } else if (!rewarded) {
        // Shows at least 1 while skipping is not yet possible, and ends 18 units from the right
        // edge, as the button does.
        out.AddOwnedText(words.endsIn + std::to_string(std::max(secondsLeft, 1)), 16 * u, soft,
                         {w - 150 * u, 18 * u, 132 * u, 44 * u}, TextAnchor::MiddleRight);
    }
    return layout;
}

}  // namespace hf
