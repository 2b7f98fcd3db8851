/*
 * Turns one laid-out UI item at a time into draw list commands, choosing the painter by the
 * graphic's type. Image outlines are built and clipped in the item's own rectangle, and only then
 * mapped to output points, so fills follow whatever the map does to the shape. Icons and text are
 * instead placed in the upright box around the mapped rectangle. Point buffers are per thread and
 * reused, so each helper clears or overwrites its output before filling it.
 */
#include "platform/render/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/IconSet.h"
#include "platform/render/ModelPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModelImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hf {
namespace {

enum class SpriteShape { Plain, Rounded, Pill, Circle, Icon };

// The "icon:" prefix is optional. A name that the icon set does not know falls back to a rounded
// panel, and the code point is nonzero only for the Icon result.
SpriteShape ShapeOf(const std::string& sprite, uint32_t& codepoint) {
    codepoint = 0;
    if (sprite.empty()) return SpriteShape::Plain;
    if (sprite == "circle" || sprite == "dot") return SpriteShape::Circle;
    if (sprite == "pill" || sprite == "bar") return SpriteShape::Pill;
    std::string_view name = sprite;
    if (name.starts_with("icon:")) name.remove_prefix(5);
    codepoint = IconCodepoint(name);
    return codepoint ? SpriteShape::Icon : SpriteShape::Rounded;
}

void EllipsePoints(const Rect& r, int steps, std::vector<Vec2>& out) {
    out.clear();
    Vec2 c = r.center();
    for (int i = 0; i < steps; ++i) {
        float t = 2 * kPi * float(i) / float(steps);
        out.push_back({c.x + std::cos(t) * r.width * 0.5f, c.y + std::sin(t) * r.height * 0.5f});
    }
}

/// Keeps the part of a convex polygon on one side of an axis-aligned line.
void ClipAxis(std::vector<Vec2>& poly, bool xAxis, float limit, bool keepBelow, std::vector<Vec2>& scratch) {
    // Walks the edges, keeping inside corners and adding a point where an edge crosses the line.
    // The result lands in the scratch buffer and is swapped back, so the two must be different
    // vectors.
    scratch.clear();
    auto inside = [&](Vec2 p) {
        float v = xAxis ? p.x : p.y;
        return keepBelow ? v <= limit : v >= limit;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) scratch.push_back(a);
        if (ia != ib) {
            float va = xAxis ? a.x : a.y, vb = xAxis ? b.x : b.y;
            // The ends lie on different sides, so the divisor is not zero: from 0 to 10 with the
            // limit at 4, t is 0.4.
            float t = (limit - va) / (vb - va);
            scratch.push_back(a + (b - a) * t);
        }
    }
    poly.swap(scratch);
}

/// The pie of a radial fill: from the centre, the boundary swept from the origin's direction.
void RadialPoints(const Rect& r, bool ellipse, int origin, bool clockwise, float amount, std::vector<Vec2>& out) {
    out.clear();
    Vec2 c = r.center();
    out.push_back(c);
    // Origin 0 bottom, 1 right, 2 top, 3 left; angles anticlockwise from +x with y up.
    const float start = (-90.0f + 90.0f * float(origin & 3)) * kDeg2Rad;
    // Negative is clockwise because y points up here: a quarter fill from the top starts at 90
    // degrees and ends at 0, on the right.
    const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    // A full turn would take 48 steps of 7.5 degrees; a quarter takes 12, and a sliver still gets
    // two.
    const int steps = std::max(2, int(std::ceil(amount * 48)));
    for (int i = 0; i <= steps; ++i) {
        float a = start + sweep * float(i) / float(steps);
        Vec2 d{std::cos(a), std::sin(a)};
        float t;
        if (ellipse) {
            t = 1;
        } else {
            // Scale the direction out to the rectangle's boundary.
            float tx = std::abs(d.x) > 1e-6f ? 1 / std::abs(d.x) : 1e9f;
            // A direction parallel to an axis never meets that axis's sides, so the huge value
            // leaves the choice to the other one.
            float ty = std::abs(d.y) > 1e-6f ? 1 / std::abs(d.y) : 1e9f;
            t = std::min(tx, ty);
        }
        // The direction is stretched by the half sizes, so 45 degrees points at the corner of a
        // rectangle of any proportions.
        out.push_back({c.x + d.x * t * r.width * 0.5f, c.y + d.y * t * r.height * 0.5f});
    }
}

// The mapped buffer is cleared before the local points are read, so it must not be the same
// vector.
void Emit(const std::vector<Vec2>& local, const PointMap& map, Color color, DrawList& out, std::vector<Vec2>& mapped) {
    mapped.clear();
    for (Vec2 p : local) mapped.push_back(map.Map(p));
    out.AddPolygon(mapped.data(), mapped.size(), color);
}

// Takes the extremes of all four corners, so a map that flips or turns the rectangle still yields
// a box with positive sides.
Rect MappedBounds(const Rect& r, const PointMap& map) {
    Vec2 corners[4] = {map.Map(r.min()), map.Map({r.x + r.width, r.y}), map.Map(r.max()), map.Map({r.x, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

void PaintImage(const Image& image, const UIDrawItem& item, const PointMap& map, DrawList& out) {
    Color color = image.tintedColor();
    color.a *= item.alpha;
    if (color.a <= 0.002f) return;
    const Rect& r = item.rect;
    if (r.width <= 0 || r.height <= 0) return;
    const bool filled = image.type == ImageType::Filled;
    const float amount = filled ? image.fillAmount() : 1;
    // Images that are not of the filled type count as full, so only an empty fill stops here.
    if (amount <= 0) return;

    uint32_t codepoint = 0;
    SpriteShape shape = ShapeOf(image.sprite, codepoint);
    if (shape == SpriteShape::Icon) {
        // Icons keep their own colours: only the control's state tint and the alphas apply.
        const Color base = image.color, tinted = image.tintedColor();
        // Recovers the state tint by dividing out the image's own colour: 0.4 over a base of 0.8
        // gives 0.5. A base channel near zero holds no tint to recover and gives 1.
        auto ratio = [](float a, float b) { return b > 1e-4f ? std::clamp(a / b, 0.0f, 1.0f) : 1.0f; };
        const Color tint{ratio(tinted.r, base.r), ratio(tinted.g, base.g), ratio(tinted.b, base.b), color.a};
        Rect box = MappedBounds(r, map);
        // The shorter side keeps the icon square and centred in a box of other proportions.
        float side = std::min(box.width, box.height);
        out.AddIcon(codepoint, {box.center().x - side / 2, box.center().y - side / 2, side, side}, tint);
        return;
    }

    thread_local std::vector<Vec2> poly, scratch, mapped;
    if (filled && image.fillMethod == FillMethod::Radial360) {
        if (amount >= 1) {
            // The whole shape, as below.
        } else {
            RadialPoints(r, shape == SpriteShape::Circle, image.fillOrigin, image.fillClockwise, amount, poly);
            // The pie is star-shaped around its first point, so the fan from it is exact.
            Emit(poly, map, color, out, mapped);
            return;
        }
    }
    switch (shape) {
        case SpriteShape::Plain:
            poly = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
            break;
        case SpriteShape::Circle:
            // One segment per three pixels of the longer side: 120 pixels give 40 segments, with
            // 16 as the floor and 64 as the cap.
            EllipsePoints(r, std::clamp(int(std::max(r.width, r.height) * map.PixelsPerUnit(r.center()) / 3), 16, 64), poly);
            break;
        case SpriteShape::Pill:
            RoundedRectPoints(r, std::min(r.width, r.height) * 0.5f, poly);
            break;
        default:
            RoundedRectPoints(r, std::min(r.width, r.height) * 0.22f, poly);
            break;
    }
    if (filled && amount < 1 && image.fillMethod != FillMethod::Radial360) {
        const bool horizontal = image.fillMethod == FillMethod::Horizontal;
        const float len = horizontal ? r.width : r.height;
        const float lo = horizontal ? r.x : r.y;
        // Origin 0 keeps the low end, any other the high end. With x from 10 to 210 and a quarter
        // fill, that is x up to 60 or x from 160.
        if (image.fillOrigin == 0) {
            ClipAxis(poly, horizontal, lo + len * amount, true, scratch);
        } else {
            ClipAxis(poly, horizontal, lo + len * (1 - amount), false, scratch);
        }
    }
    Emit(poly, map, color, out, mapped);
}

void PaintText(const Text& text, const UIDrawItem& item, const PointMap& map, float unscaledTime, DrawList& out) {
    const auto& runs = text.runs();
    bool caret = false;
    // The caret shows for the first 0.55 of each second, and only in the text that the focused
    // field edits, not in other texts beneath that field.
    if (auto* field = text.gameObject().GetComponentInParent<InputField>())
        caret = field->isFocused() && field->textComponent.get() == &text && std::fmod(unscaledTime, 1.0f) < 0.55f;
    // An empty text still has to be drawn while its caret is visible.
    if (runs.empty() && !caret) return;
    Color tint{1, 1, 1, item.alpha};
    if (text.tintedColor() != text.color) {
        // A control tints this text: apply its state's tint on top of the runs' own colours.
        Color t = text.tintedColor(), c = text.color;
        auto ratio = [](float a, float b) { return b > 1e-4f ? std::clamp(a / b, 0.0f, 1.0f) : 1.0f; };
        tint = {ratio(t.r, c.r), ratio(t.g, c.g), ratio(t.b, c.b), ratio(t.a, c.a) * item.alpha};
    }
    // The absolute value keeps the text size positive when the object is mirrored vertically.
    const float scale = std::abs(RectTransform::FrameOf(text.gameObject()).scale.y);
    const float ppp = scale * map.PixelsPerUnit(item.rect.center());
    out.AddText(runs, MappedBounds(item.rect, map), ppp, text.alignment, tint, true, caret);
}

}  // namespace

void RoundedRectPoints(const Rect& r, float radius, std::vector<Vec2>& out) {
    out.clear();
    // Half the shorter side is the limit at which neighbouring corner arcs meet; the pill shape
    // asks for exactly that.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (radius <= 0) {
        out = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
        return;
    }
    constexpr int kSteps = 6;
    // The outline is written straight into the vector, so it is first sized for the largest case,
    // 4 corners of 7 points, and then cut to the count returned.
    out.resize(4 * (kSteps + 1));
    out.resize(RoundedRectOutline(r, radius, kSteps, out.data()));
}

// Draws nothing for an item without a graphic. The caller's item alpha multiplies the graphic's
// own in the fallback below, as it does for images and text.
void PaintGraphic(const UIDrawItem& item, const PointMap& map, float unscaledTime, DrawList& out) {
    const Graphic* g = item.graphic;
    if (!g) return;
    if (auto* image = ComponentCast<const Image>(g)) return PaintImage(*image, item, map, out);
    if (auto* text = ComponentCast<const Text>(g)) return PaintText(*text, item, map, unscaledTime, out);
    if (auto* model = ComponentCast<const ModelImage>(g)) return PaintModel(*model, item, map, unscaledTime, out);
    // Raw images and any other graphic: a rectangle of its colour.
    Color color = g->tintedColor();
    color.a *= item.alpha;
    thread_local std::vector<Vec2> poly, mapped;
    const Rect& r = item.rect;
    poly = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    Emit(poly, map, color, out, mapped);
}

}  // namespace hf
