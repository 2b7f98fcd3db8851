#pragma once
// What the 2D pass draws over the world image, in order: coloured triangles, texts and icons, in
// output pixels with the origin at the top-left corner and y down. Built without any knowledge of
// how it is drawn; the SDL front end plays it back (DrawVertex has SDL_Vertex's layout).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace hf {

struct DrawVertex {
    Vec2 position;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Vec2 uv;
};

enum class DrawKind { Triangles, Text, Icon };

struct DrawCommand {
    DrawKind kind = DrawKind::Triangles;
    uint32_t first = 0, count = 0;  ///< Triangles: a range of DrawList::vertices, three per triangle
    Rect rect;                      ///< Text, Icon: the box, top-left corner in (x, y)
    // ---- Text
    const std::vector<TextRun>* runs = nullptr;  ///< valid for the frame
    float pixelsPerPoint = 1;                    ///< run sizes are points; this many pixels each
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;   ///< break lines at the box's width
    bool caret = false; ///< draw a text cursor after the last character
    // ---- Text and Icon
    Color tint = Color::White();  ///< multiplies the runs' colours (or the icon's), alpha included
    uint32_t codepoint = 0;       ///< Icon
};

class DrawList {
public:
    /// Empties the list; keeps its storage.
    void Clear();

    /// A convex polygon (fan from the first point), one colour. Fewer than three points: nothing.
    void AddPolygon(const Vec2* points, size_t count, Color color);
    void AddRect(const Rect& rect, Color color);
    /// A rectangle with rounded corners (radius in pixels, clamped to half the shorter side).
    void AddRoundedRect(const Rect& rect, float radius, Color color);
    void AddEllipse(const Rect& rect, Color color);
    /// Vertical gradient from `top` to `bottom`.
    void AddGradientRect(const Rect& rect, Color top, Color bottom);
    void AddText(const std::vector<TextRun>& runs, const Rect& rect, float pixelsPerPoint, TextAnchor alignment,
                 Color tint, bool wrap = true, bool caret = false);
    /// A text the list keeps itself (for texts that no component owns).
    void AddOwnedText(std::string text, float sizePixels, Color color, const Rect& rect, TextAnchor alignment);
    void AddIcon(uint32_t codepoint, const Rect& rect, Color tint);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    size_t triangleCount() const { return vertices_.size() / 3; }

private:
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
    DrawCommand& TriangleCommand();

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::deque<std::vector<TextRun>> ownedRuns_;
    size_t ownedUsed_ = 0;
};

/// The outline of a rectangle with rounded corners of `radius` (already fitted to the rectangle),
/// corner by corner from the bottom-right one: 4 × (stepsPerCorner + 1) points written to `out`,
/// whose count is returned.
size_t RoundedRectOutline(const Rect& r, float radius, int stepsPerCorner, Vec2* out);

}  // namespace hf
