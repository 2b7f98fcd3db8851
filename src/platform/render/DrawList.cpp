/*
 * Turns shapes, texts and icons into a flat list of commands plus one shared vertex array, to be
 * played back in the order they were added. Every filled shape ends up in AddTriangle, which
 * extends the current triangle command or opens a new one after a text or icon, so painting order
 * is kept with few commands. Texts and icons are stored as descriptions only. Text commands hold a
 * pointer to their runs, which must therefore outlive the playback.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

// Rounds to the nearest byte after clamping: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 becomes 255.
DrawVertex Vertex(Vec2 p, Color c) {
    auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    DrawVertex v;
    v.position = p;
    v.r = byte(c.r);
    v.g = byte(c.g);
    v.b = byte(c.b);
    v.a = byte(c.a);
    return v;
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    // The owned texts stay allocated and their slots are reused from the first, so commands copied
    // out before this call must not be played back afterwards.
    ownedUsed_ = 0;
}

// The returned reference holds only until the next command is added. After two rectangles the
// single command counts 12 vertices; if a text follows, the next rectangle opens a command with
// first = 12.
DrawCommand& DrawList::TriangleCommand() {
    if (commands_.empty() || commands_.back().kind != DrawKind::Triangles) {
        DrawCommand c;
        c.first = uint32_t(vertices_.size());
        commands_.push_back(c);
    }
    return commands_.back();
}

void DrawList::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
    DrawCommand& cmd = TriangleCommand();
    vertices_.push_back(Vertex(a, ca));
    vertices_.push_back(Vertex(b, cb));
    vertices_.push_back(Vertex(c, cc));
    cmd.count += 3;
}

void DrawList::AddPolygon(const Vec2* points, size_t count, Color color) {
    if (count < 3 || color.a <= 0) return;
    // Four points give the triangles 0-1-2 and 0-2-3; n points give n - 2.
    for (size_t i = 1; i + 1 < count; ++i) AddTriangle(points[0], points[i], points[i + 1], color, color, color);
}

void DrawList::AddRect(const Rect& r, Color color) {
    if (r.width <= 0 || r.height <= 0) return;
    Vec2 p[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    AddPolygon(p, 4, color);
}

void DrawList::AddGradientRect(const Rect& r, Color top, Color bottom) {
    if (r.width <= 0 || r.height <= 0) return;
    Vec2 a{r.x, r.y}, b{r.x + r.width, r.y}, c{r.x + r.width, r.y + r.height}, d{r.x, r.y + r.height};
    // Both triangles have the same colours at the ends of the shared diagonal a-c, so no seam
    // shows.
    AddTriangle(a, b, c, top, top, bottom);
    AddTriangle(a, c, d, top, bottom, bottom);
}

// Each corner is a quarter turn including both of its ends; the straight sides arise from joining
// one corner's last point to the next one's first. stepsPerCorner must be at least 1, since it is
// a divisor.
size_t RoundedRectOutline(const Rect& r, float radius, int stepsPerCorner, Vec2* out) {
    size_t n = 0;
    const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                             {r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -kPi / 2 + float(corner) * kPi / 2;
        for (int s = 0; s <= stepsPerCorner; ++s) {
            float t = start + float(s) / float(stepsPerCorner) * kPi / 2;
            out[n++] = {centres[corner].x + std::cos(t) * radius, centres[corner].y + std::sin(t) * radius};
        }
    }
    return n;
}

void DrawList::AddRoundedRect(const Rect& r, float radius, Color color) {
    if (r.width <= 0 || r.height <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    // Below this radius the rounding would be hardly visible, so two triangles do.
    if (radius < 0.75f) return AddRect(r, color);
    // Enough corner steps that the curve looks smooth at this radius.
    const int steps = std::clamp(int(radius / 2.5f), 3, 12);
    // Sized for the limit of 12 steps, which gives 13 points per corner; raise both together. A
    // radius of 20 takes 8 steps, so 36 points.
    Vec2 pts[4 * 13];
    AddPolygon(pts, RoundedRectOutline(r, radius, steps, pts), color);
}

void DrawList::AddEllipse(const Rect& r, Color color) {
    if (r.width <= 0 || r.height <= 0) return;
    // The upper limit must not exceed the size of pts. A longer side of 90 gives 30 points.
    const int steps = std::clamp(int(std::max(r.width, r.height) / 3), 12, 64);
    Vec2 pts[64];
    Vec2 c = r.center();
    for (int i = 0; i < steps; ++i) {
        float t = 2 * kPi * float(i) / float(steps);
        pts[i] = {c.x + std::cos(t) * r.width * 0.5f, c.y + std::sin(t) * r.height * 0.5f};
    }
    AddPolygon(pts, size_t(steps), color);
}

void DrawList::AddText(const std::vector<TextRun>& runs, const Rect& rect, float pixelsPerPoint, TextAnchor alignment,
                       Color tint, bool wrap, bool caret) {
    // Empty runs still make a command when a caret is wanted, so an empty input field can show its
    // cursor.
    if ((runs.empty() && !caret) || tint.a <= 0 || pixelsPerPoint <= 0) return;
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.rect = rect;
    c.runs = &runs;
    c.pixelsPerPoint = pixelsPerPoint;
    c.alignment = alignment;
    c.tint = tint;
    c.wrap = wrap;
    c.caret = caret;
    commands_.push_back(c);
}

void DrawList::AddOwnedText(std::string text, float sizePixels, Color color, const Rect& rect, TextAnchor alignment) {
    // A deque keeps its elements in place when it grows at the end, so the run pointers in earlier
    // commands stay valid; a vector would move them.
    if (ownedUsed_ == ownedRuns_.size()) ownedRuns_.emplace_back();
    std::vector<TextRun>& runs = ownedRuns_[ownedUsed_++];
    // The run is white and the scale below is 1, so the tint alone sets the colour and the size
    // counts as pixels.
    runs.assign(1, TextRun{std::move(text), sizePixels, Color::White()});
    AddText(runs, rect, 1, alignment, color);
}

void DrawList::AddIcon(uint32_t codepoint, const Rect& rect, Color tint) {
    if (codepoint == 0 || rect.width <= 0 || rect.height <= 0 || tint.a <= 0) return;
    DrawCommand c;
    c.kind = DrawKind::Icon;
    c.rect = rect;
    c.codepoint = codepoint;
    c.tint = tint;
    commands_.push_back(c);
}

}  // namespace hf
