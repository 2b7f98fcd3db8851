/*
 * Generates the vertices and triangles of the unit primitives and hands out references into one
 * static table, built on the first MeshOf call and constant afterwards. The builders of closed
 * shapes add triangles in any winding and let OrientOutwards correct them, which works because
 * those shapes are convex and centred on the origin.
 */
#include "platform/render/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hf {
namespace {

// Indices are narrowed to 16 bits. The largest mesh, the fine capsule, has 2 + 16 * 28 = 450
// vertices; much finer levels would have to stay below 65536.
void AddTriangle(ShapeMesh& m, int a, int b, int c) {
    m.indices.push_back(uint16_t(a));
    m.indices.push_back(uint16_t(b));
    m.indices.push_back(uint16_t(c));
}

/// Turns every triangle of a convex shape around its centre to face outwards.
void OrientOutwards(ShapeMesh& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        auto pos = [&](size_t k) {
            const MeshVertex& v = m.vertices[m.indices[k]];
            // A capsule's two equator rings coincide until stretched, so without this their side
            // triangles would have no area and no direction to test.
            return v.position + Vec3{0, v.stretch, 0};
        };
        Vec3 a = pos(i), b = pos(i + 1), c = pos(i + 2);
        Vec3 centroid = (a + b + c) / 3;
        // Seen from the origin, the centroid points outwards; a normal against it means the
        // winding is reversed.
        if (Dot(Cross(b - a, c - a), centroid) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

ShapeMesh Box() {
    ShapeMesh m;
    // Bits 0, 1 and 2 of the corner number choose the side in x, y and z: corner 5 is (+, -, +).
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}});
    // Corners go around each face's rim, so the first and third span the diagonal that splits it.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (auto& f : faces) {
        AddTriangle(m, f[0], f[1], f[2]);
        AddTriangle(m, f[0], f[2], f[3]);
    }
    OrientOutwards(m);
    return m;
}

/// A sphere of diameter 1; for a capsule the rings above the equator slide up, those below down.
ShapeMesh Sphere(int segments, int rings, bool capsule) {
    ShapeMesh m;
    // An even count puts a ring exactly on the equator, where the body is split.
    if (capsule && rings % 2) ++rings;
    auto ringVertices = [&](float phi, float stretch) {
        for (int s = 0; s < segments; ++s) {
            float theta = 2 * kPi * float(s) / float(segments);
            m.vertices.push_back(
                {{0.5f * std::sin(phi) * std::cos(theta), 0.5f * std::cos(phi), 0.5f * std::sin(phi) * std::sin(theta)},
                 stretch});
        }
    };
    m.vertices.push_back({{0, 0.5f, 0}, capsule ? 1.0f : 0.0f});
    std::vector<int> ringStart;
    for (int r = 1; r < rings; ++r) {
        float phi = kPi * float(r) / float(rings);
        float stretch = 0;
        // With 6 rings, rings 1 to 3 get +1, the equator's copy and rings 4 and 5 get -1.
        if (capsule) stretch = 2 * r < rings ? 1.0f : (2 * r > rings ? -1.0f : 1.0f);
        ringStart.push_back(int(m.vertices.size()));
        ringVertices(phi, stretch);
        if (capsule && 2 * r == rings) {  // the equator twice: the top of the body and its bottom
            ringStart.push_back(int(m.vertices.size()));
            ringVertices(phi, -1.0f);
        }
    }
    m.vertices.push_back({{0, -0.5f, 0}, capsule ? -1.0f : 0.0f});
    const int bottom = int(m.vertices.size()) - 1;
    // The modulo closes the fan: with 10 segments, vertex 9 joins vertex 0.
    for (int s = 0; s < segments; ++s) AddTriangle(m, 0, ringStart.front() + s, ringStart.front() + (s + 1) % segments);
    // Two triangles per quad between neighbouring rings. Between a capsule's two equator rings
    // these form its straight side.
    for (size_t r = 0; r + 1 < ringStart.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            int a = ringStart[r] + s, b = ringStart[r] + (s + 1) % segments;
            int c = ringStart[r + 1] + s, d = ringStart[r + 1] + (s + 1) % segments;
            AddTriangle(m, a, c, d);
            AddTriangle(m, a, d, b);
        }
    for (int s = 0; s < segments; ++s)
        AddTriangle(m, bottom, ringStart.back() + s, ringStart.back() + (s + 1) % segments);
    OrientOutwards(m);
    return m;
}

/// Cylinder (topRadius 0.5) or cone (topRadius 0) of height 1.
ShapeMesh Round(int segments, bool cone) {
    ShapeMesh m;
    // Vertex 0 is the centre of the base; vertex 1 is the centre of the top or the cone's apex.
    m.vertices.push_back({{0, -0.5f, 0}});
    m.vertices.push_back({{0, 0.5f, 0}});
    for (int s = 0; s < segments; ++s) {
        float theta = 2 * kPi * float(s) / float(segments);
        float x = 0.5f * std::cos(theta), z = 0.5f * std::sin(theta);
        m.vertices.push_back({{x, -0.5f, z}});
        if (!cone) m.vertices.push_back({{x, 0.5f, z}});
    }
    // A cylinder's rim vertices alternate low and high: segment 3 has its low one at 2 + 3 * 2 = 8
    // and its high one at 9.
    const int stride = cone ? 1 : 2;
    for (int s = 0; s < segments; ++s) {
        int lo = 2 + s * stride, loNext = 2 + ((s + 1) % segments) * stride;
        AddTriangle(m, 0, lo, loNext);
        if (cone) {
            AddTriangle(m, 1, lo, loNext);
        } else {
            int hi = lo + 1, hiNext = loNext + 1;
            AddTriangle(m, 1, hi, hiNext);
            AddTriangle(m, lo, hi, hiNext);
            AddTriangle(m, lo, hiNext, loNext);
        }
    }
    OrientOutwards(m);
    return m;
}

// Wound by hand to face +y. OrientOutwards could not decide here, since the centroids lie in the
// plane itself and the dot product is zero.
ShapeMesh Plane() {
    ShapeMesh m;
    m.vertices = {{{-0.5f, 0, -0.5f}}, {{0.5f, 0, -0.5f}}, {{0.5f, 0, 0.5f}}, {{-0.5f, 0, 0.5f}}};
    AddTriangle(m, 0, 2, 1);
    AddTriangle(m, 0, 3, 2);
    m.doubleSided = true;
    return m;
}

// Boxes and planes are the same at each level, stored three times so that lookup needs no special
// case. The outer array needs one entry per Shape value.
struct Library {
    std::array<std::array<ShapeMesh, kShapeDetailLevels>, 6> meshes;
    Library() {
        const int segments[kShapeDetailLevels] = {10, 16, 28};
        const int rings[kShapeDetailLevels] = {6, 10, 16};
        for (int d = 0; d < kShapeDetailLevels; ++d) {
            meshes[size_t(Shape::Box)][size_t(d)] = Box();
            meshes[size_t(Shape::Sphere)][size_t(d)] = Sphere(segments[d], rings[d], false);
            meshes[size_t(Shape::Capsule)][size_t(d)] = Sphere(segments[d], rings[d], true);
            meshes[size_t(Shape::Cylinder)][size_t(d)] = Round(segments[d] + 2, false);
            meshes[size_t(Shape::Plane)][size_t(d)] = Plane();
            meshes[size_t(Shape::Cone)][size_t(d)] = Round(segments[d] + 2, true);
        }
    }
};

}  // namespace

const ShapeMesh& MeshOf(Shape shape, int detail) {
    static const Library library;
    // A value past the last shape falls back to the last entry, the cone.
    size_t s = std::min(size_t(shape), library.meshes.size() - 1);
    return library.meshes[s][size_t(std::clamp(detail, 0, kShapeDetailLevels - 1))];
}

}  // namespace hf
