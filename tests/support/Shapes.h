#pragma once
// A lone shape in the scene, for the renderer tests.
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"

namespace hf::test {

inline ShapeRenderer* AddShape(Shape shape, Vec3 position, Color color, Vec3 size = {2, 2, 2}, bool castShadow = false) {
    auto* go = GameObject::Create("shape");
    go->transform().SetPosition(position);
    auto* s = go->AddComponent<ShapeRenderer>();
    s->shape = shape;
    s->color = color;
    s->size = size;
    s->castShadow = castShadow;
    return s;
}

}  // namespace hf::test
