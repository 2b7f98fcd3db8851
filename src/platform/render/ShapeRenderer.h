#pragma once
// How a world object looks: a simple solid primitive with a colour, optionally an icon drawn on
// it. Content sets these; the front end's renderer draws every enabled one on an active object,
// through the active camera, with no knowledge of the game.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hf {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Cone };

class ShapeRenderer final : public Component {
public:
    Shape shape = Shape::Box;
    Color color = Color::White();
    /// Size in local units before the transform's scale (box: edges; sphere: diameter in x;
    /// capsule/cylinder/cone: diameter in x, height in y; plane: x by z).
    Vec3 size{1, 1, 1};
    /// Offset of the shape from the object's origin, local units.
    Vec3 offset{};
    /// Name of an icon (a glyph of the icon font) drawn facing the camera on the shape; empty: none.
    std::string icon;
    bool castShadow = true;
};

}  // namespace hf
