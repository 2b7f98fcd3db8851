#pragma once
// The world's overlays (icons on shapes, world-space canvases) for the renderer tests: scene pieces
// that put them in front of and behind solid shapes, and the draw list written out line by line so
// two renderings can be compared with a readable difference.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/IconSet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Shapes.h"

namespace hf::test {

/// A world-space canvas, one world unit by a fifth, facing a camera that looks along +z.
inline GameObject* AddWorldCanvas(Vec3 position, Color color) {
    auto* go = GameObject::Create("HealthBar");
    go->transform().SetPosition(position);
    go->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    go->AddComponent<RectTransform>()->sizeDelta = {100, 20};
    GameObject::Create("fill", go)->AddComponent<Image>()->color = color;
    return go;
}

/// A sphere carrying `icon`.
inline ShapeRenderer* AddIconShape(Vec3 position, const char* icon, float size = 1) {
    ShapeRenderer* s = AddShape(Shape::Sphere, position, Color::White(), {size, size, size});
    s->icon = icon;
    return s;
}

/// One line per command: icons with their box, triangle runs with each vertex and colour.
inline std::vector<std::string> DrawLines(const DrawList& list) {
    std::vector<std::string> lines;
    char buffer[160];
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawKind::Icon) {
            std::snprintf(buffer, sizeof buffer, "icon %x at %.3f,%.3f size %.3fx%.3f", c.codepoint, c.rect.x,
                          c.rect.y, c.rect.width, c.rect.height);
            lines.emplace_back(buffer);
        } else if (c.kind == DrawKind::Triangles) {
            for (uint32_t v = c.first; v < c.first + c.count; ++v) {
                const DrawVertex& d = list.vertices()[v];
                std::snprintf(buffer, sizeof buffer, "vertex %.3f,%.3f rgba %d,%d,%d,%d", d.position.x, d.position.y,
                              d.r, d.g, d.b, d.a);
                lines.emplace_back(buffer);
            }
        } else {
            lines.emplace_back("text");
        }
    }
    return lines;
}

}  // namespace hf::test
