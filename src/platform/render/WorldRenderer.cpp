/*
 * Render draws the world in a fixed order: opaque shapes, blob shadows, translucent shapes far to
 * near, then particles. Their triangles end in Fill, which rasterises each one or appends it to
 * the capture list. Icons and world canvases are gathered as overlay items with a depth probe,
 * thinned by DropHidden once the world is drawn, and written to the draw list by EmitOverlays. The
 * drawing methods rely on the view, target and camera-space light that Render sets first, so they
 * work only while it runs.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/IconSet.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"

namespace hf {
namespace {

/// Extent of a shape's unit mesh along each local axis, and how far capsule caps slide apart.
struct Dimensions {
    Vec3 scale;
    float stretch = 0;
};

// A capsule keeps its caps round by scaling all axes by the diameter and putting the remaining
// height into stretch: size 1 by 3 gives scale 1 and stretch (3 - 1) / 2 = 1, a total height of 1
// + 2 * 1 = 3. One shorter than its diameter gets stretch 0 and becomes a sphere.
Dimensions DimensionsOf(const ShapeRenderer& s) {
    const Vec3 z = s.size;
    switch (s.shape) {
        case Shape::Sphere: return {{z.x, z.x, z.x}};
        case Shape::Capsule: return {{z.x, z.x, z.x}, std::max(z.y - z.x, 0.0f) * 0.5f};
        case Shape::Cylinder:
        case Shape::Cone: return {{z.x, z.y, z.x}};
        case Shape::Plane: return {{z.x, 1, z.z}};
        case Shape::Box: break;
    }
    return {z};
}

// Only the sign matters to DrawShape: below zero the transform mirrors the shape and reverses its
// winding.
float Determinant3(const Mat4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[2][1] * m.m[1][2]) -
           m.m[1][0] * (m.m[0][1] * m.m[2][2] - m.m[2][1] * m.m[0][2]) +
           m.m[2][0] * (m.m[0][1] * m.m[1][2] - m.m[1][1] * m.m[0][2]);
}

float MaxAxisScale(const Mat4& m) {
    float best = 0;
    for (int c = 0; c < 3; ++c)
        best = std::max(best, std::sqrt(m.m[c][0] * m.m[c][0] + m.m[c][1] * m.m[c][1] + m.m[c][2] * m.m[c][2]));
    return best;
}

/// World-space canvas items: local canvas units -> canvas object -> camera -> output pixels.
class WorldCanvasMap final : public PointMap {
public:
    WorldCanvasMap(const Mat4& toCamera, const WorldView& view, float inverseSupersample)
        : toCamera_(toCamera), view_(view), inv_(inverseSupersample) {}
    Vec2 Map(Vec2 p) const override {
        Vec3 c = toCamera_.MultiplyPoint({p.x, p.y, 0});
        // Points nearer than the near plane are moved onto it, because Project divides by z in
        // perspective and would mirror a point behind the camera.
        c.z = std::max(c.z, view_.nearPlane);
        RasterVertex v = view_.Project(c);
        return {v.x * inv_, v.y * inv_};
    }

private:
    Mat4 toCamera_;
    // Held by reference, so the view must outlive the map.
    const WorldView& view_;
    float inv_;
};

}  // namespace

// The normal may have any length, since it is normalised here; a zero one gets ambient and half
// the sky light. With the default strengths a face pointing straight down gets 0.42, and one
// pointing straight up 0.42 + 0.48 * 0.83 + 0.16, about 0.98. Alpha is passed on unlit.
uint32_t WorldRenderer::Shade(Vec3 n, Color c) const {
    const float len2 = Dot(n, n);
    const float inv = len2 > 0 ? 1 / std::sqrt(len2) : 0;
    const float light = ambient + diffuse * std::max(0.0f, Dot(n, lightCamera_) * inv) +
                        sky * (0.5f + 0.5f * Dot(n, upCamera_) * inv);
    auto byte = [](float v) { return uint32_t(std::min(std::max(v, 0.0f), 1.0f) * 255.0f + 0.5f); };
    return byte(c.a) << 24 | byte(c.r * light) << 16 | byte(c.g * light) << 8 | byte(c.b * light);
}

void WorldRenderer::DrawPolygon(const Vec3* pts, size_t count, uint32_t argb, RasterBlend blend) {
    // Clip against the near plane in camera space (Sutherland-Hodgman, one plane), then fan.
    Vec3 clipped[16];
    size_t n = 0;
    const float near = view_->nearPlane;
    for (size_t i = 0; i < count && n + 2 < std::size(clipped); ++i) {
        Vec3 a = pts[i], b = pts[(i + 1) % count];
        bool ia = a.z >= near, ib = b.z >= near;
        if (ia) clipped[n++] = a;
        // The edge crosses the plane, so the two z values differ and the division is defined. With
        // near 0.3, a.z 0.1 and b.z 0.5 the factor is 0.5, the middle of the edge.
        if (ia != ib) clipped[n++] = a + (b - a) * ((near - a.z) / (b.z - a.z));
    }
    if (n < 3) return;
    RasterVertex v[16];
    for (size_t i = 0; i < n; ++i) v[i] = view_->Project(clipped[i]);
    // A fan from the first point covers only convex polygons correctly; clipping by a plane keeps
    // a convex polygon convex.
    for (size_t i = 1; i + 1 < n; ++i) {
        Fill(v[0], v[i], v[i + 1], argb, blend);
        ++stats_.triangles;
    }
}

void WorldRenderer::Fill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, uint32_t argb,
                         RasterBlend blend) {
    if (capture)
        capture->push_back({a, b, c, argb, blend});
    else
        FillTriangle(*target_, a, b, c, argb, blend);
}

void WorldRenderer::DrawShape(const ShapeRenderer& s, RasterBlend blend) {
    const Dimensions dims = DimensionsOf(s);
    const Mat4 model = s.transform().localToWorld();
    const Mat4 toCamera = view_->view * model;
    const float maxScale = MaxAxisScale(model);
    const Vec3 centre = toCamera.MultiplyPoint(s.offset);
    const float extent = std::max({dims.scale.x, dims.scale.y + 2 * dims.stretch, dims.scale.z}) * maxScale;
    // A sphere around the shape (a box's corners reach sqrt(3) half edges out).
    const float radius = 0.5f * extent * 1.75f;
    if (radius <= 0 || centre.z + radius < view_->nearPlane || centre.z - radius > view_->farPlane) return;

    // Taken at the sphere's nearest depth, but no nearer than the near plane, so the size on
    // screen is estimated high rather than low.
    const float ppu = view_->PixelsPerUnit(std::max(centre.z - radius, view_->nearPlane));
    // A sphere that reaches the near plane skips the screen test, since its centre may lie behind
    // the camera and not project.
    if (centre.z > view_->nearPlane + radius) {
        // Off screen entirely: nothing to draw.
        const float r = radius * ppu;
        RasterVertex c = view_->Project(centre);
        if (c.x + r < 0 || c.x - r > view_->width || c.y + r < 0 || c.y - r > view_->height) return;
    }
    // Level of detail by the shape's size on screen.
    const float pixels = extent * ppu;
    // Counted in target pixels, so supersampling raises the level too: 2 units at 40 pixels per
    // unit are 80 and get level 1; with twice the samples they are 160 and get level 2.
    const int detail = pixels < 48 ? 0 : pixels < 160 ? 1 : 2;
    const ShapeMesh& mesh = MeshOf(s.shape, detail);
    ++stats_.shapes;

    const size_t n = mesh.vertices.size();
    cameraPoints_.resize(n);
    projected_.resize(n);
    float minZ = 1e30f;
    for (size_t i = 0; i < n; ++i) {
        const MeshVertex& mv = mesh.vertices[i];
        Vec3 local = Scale(mv.position, dims.scale) + Vec3{0, mv.stretch * dims.stretch, 0} + s.offset;
        cameraPoints_[i] = toCamera.MultiplyPoint(local);
        minZ = std::min(minZ, cameraPoints_[i].z);
    }
    // A single vertex nearer than the near plane sends the whole shape through DrawPolygon;
    // otherwise each vertex is projected once and shared by its triangles.
    const bool clip = minZ < view_->nearPlane;
    if (!clip)
        for (size_t i = 0; i < n; ++i) projected_[i] = view_->Project(cameraPoints_[i]);

    const bool flip = Determinant3(model) < 0;
    const bool ortho = view_->orthographic;
    Color color = s.color;
    if (blend == RasterBlend::Opaque) color.a = 1;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint16_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        const Vec3& a = cameraPoints_[i0];
        const Vec3& b = cameraPoints_[i1];
        const Vec3& c = cameraPoints_[i2];
        Vec3 normal = Cross(b - a, c - a);
        if (flip) normal = -normal;
        // The camera is at the origin, so in perspective a vertex is itself the viewing ray to the
        // face; in orthographic views the rays run along z. Zero or more means the face is seen
        // edge-on or from behind.
        const float facing = ortho ? normal.z : Dot(normal, a);
        if (facing >= 0) {
            if (!mesh.doubleSided) continue;
            normal = -normal;
        }
        const uint32_t argb = Shade(normal, color);
        if (clip) {
            Vec3 tri[3] = {a, b, c};
            DrawPolygon(tri, 3, argb, blend);
        } else {
            Fill(projected_[i0], projected_[i1], projected_[i2], argb, blend);
            ++stats_.triangles;
        }
    }
}

// In perspective the icon is moved along the ray to the eye, so it stays centred over the shape.
// With r 0.5, 80 target pixels per unit and supersample 2 its side is 2 * 0.5 * 0.78 * 80 / 2 =
// 31.2 output pixels. The probe stays in target pixels, where depth is looked up.
void WorldRenderer::CollectIcon(const ShapeRenderer& s) {
    const uint32_t cp = IconCodepoint(s.icon);
    if (!cp) return;
    const Dimensions dims = DimensionsOf(s);
    const Mat4 model = s.transform().localToWorld();
    const Vec3 centre = (view_->view * model).MultiplyPoint(s.offset);
    const bool ortho = view_->orthographic;
    const float r = 0.5f * std::min(dims.scale.x, dims.scale.y) * MaxAxisScale(model);
    // Stand the icon just in front of the shape's surface, facing the camera.
    Vec3 front = ortho ? centre - Vec3{0, 0, r * 0.9f} : centre - centre.Normalized() * (r * 0.9f);
    if (front.z <= view_->nearPlane) return;
    RasterVertex p = view_->Project(front);
    const float inv = 1.0f / float(supersample_);
    const float side = 2 * r * 0.78f * view_->PixelsPerUnit(front.z) * inv;
    if (side < 2) return;
    overlayItems_.push_back({front.z, int(overlayItems_.size()), 0, cp,
                             {p.x * inv - side / 2, p.y * inv - side / 2, side, side}, 0, 0, ProbeAt(front)});
}

namespace {

/// Where a shape meets the ground's view: its centre, lowest point and footprint radius.
constexpr float kMaxShadowRadius = 1.6f;  // world units

struct Footprint {
    Vec3 centre;
    float bottom = 0, radius = 0;
};

// Turns the half axes into world space; their summed y parts give the lowest point of the box
// around the shape, which for a tilted round shape can lie below the shape itself. An upright unit
// box centred at y 0.5 has bottom 0 and radius 0.5.
Footprint FootprintOf(const ShapeRenderer& s) {
    const Dimensions dims = DimensionsOf(s);
    const Mat4 model = s.transform().localToWorld();
    Footprint f;
    f.centre = model.MultiplyPoint(s.offset);
    const Vec3 ax = model.MultiplyVector({dims.scale.x * 0.5f, 0, 0});
    const Vec3 ay = model.MultiplyVector({0, dims.scale.y * 0.5f + dims.stretch, 0});
    const Vec3 az = model.MultiplyVector({0, 0, dims.scale.z * 0.5f});
    f.bottom = f.centre.y - std::abs(ax.y) - std::abs(ay.y) - std::abs(az.y);
    f.radius = std::max(std::sqrt(ax.x * ax.x + ax.z * ax.z), std::sqrt(az.x * az.x + az.z * az.z));
    return f;
}

bool CastsShadow(const ShapeRenderer& s) {
    return s.enabled() && s.castShadow && s.shape != Shape::Plane && s.color.a > 0.002f;
}

/// A shape resting on another of the same object (a head on a body) leaves the shadow to the one
/// below, so a figure casts one shadow rather than a stack of them.
bool RestsOnNeighbour(const ShapeRenderer& s, const Footprint& own) {
    Transform* parent = s.transform().parent();
    if (!parent) return false;
    auto covers = [&](const GameObject& go) {
        for (auto* other : go.GetComponents<ShapeRenderer>()) {
            if (other == &s || !CastsShadow(*other)) continue;
            Footprint f = FootprintOf(*other);
            const float dx = f.centre.x - own.centre.x, dz = f.centre.z - own.centre.z;
            // The 0.02 margin keeps two shapes standing at the same height from each yielding to
            // the other, which would leave no shadow. A head with bottom 1.4, placed 0.05 off the
            // centre of a body with bottom 0 and radius 0.4, yields, as 0.0025 <= 0.16.
            if (f.bottom < own.bottom - 0.02f && dx * dx + dz * dz <= f.radius * f.radius) return true;
        }
        return false;
    };
    if (covers(parent->gameObject())) return true;
    for (Transform* sibling : parent->children())
        if (sibling->gameObject().activeInHierarchy() && covers(sibling->gameObject())) return true;
    return false;
}

}  // namespace

// The disc lies at y = 0.015, so that it shows above a ground at y = 0. It weakens and widens with
// height: at bottom 3 the fade is 1 - 3 / 6 = 0.5, giving alpha 0.13, and the radius is 0.95 *
// 1.24, about 1.18 times the footprint. From 6 up nothing is drawn.
void WorldRenderer::DrawShadow(const ShapeRenderer& s) {
    const Footprint foot = FootprintOf(s);
    // Blob shadows suit figures and props; slabs, tiles and buildings-sized blocks cast none.
    const float tall = foot.centre.y - foot.bottom;
    if (foot.radius > kMaxShadowRadius || tall < foot.radius * 0.4f) return;
    if (foot.bottom < -0.05f || RestsOnNeighbour(s, foot)) return;  // below the ground, or not the lowest
    const Vec3 base = foot.centre;
    const float height = foot.bottom;
    const float fade = std::clamp(1.0f - height / 6.0f, 0.0f, 1.0f);
    if (fade <= 0) return;
    const float r = foot.radius * 0.95f * (1.0f + height * 0.08f);
    Vec3 pts[16];
    for (int i = 0; i < 16; ++i) {
        float t = 2 * kPi * float(i) / 16;
        pts[i] = view_->ToCamera({base.x + std::cos(t) * r, 0.015f, base.z + std::sin(t) * r});
    }
    DrawPolygon(pts, 16, PackColor({0.05f, 0.07f, 0.12f, 0.26f * fade}), RasterBlend::Alpha);
}

// Corners are offset in camera x and y at a constant z, which turns each disc to the camera.
// Particles are unlit and not sorted by depth. Nearly opaque ones are drawn as opaque, so they can
// hide overlay items as solid shapes do.
void WorldRenderer::DrawParticles(Engine& engine) {
    for (ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled()) continue;
        for (const Particle& p : system->particles()) {
            Vec3 c = view_->ToCamera(p.position);
            const float r = p.size * 0.5f;
            if (r <= 0 || p.color.a <= 0.004f || c.z - r < view_->nearPlane || c.z > view_->farPlane) continue;
            Vec3 pts[8];
            for (int i = 0; i < 8; ++i) {
                float t = 2 * kPi * (float(i) + 0.5f) / 8;
                pts[i] = {c.x + std::cos(t) * r, c.y + std::sin(t) * r, c.z};
            }
            DrawPolygon(pts, 8, PackColor(p.color), p.color.a >= 0.999f ? RasterBlend::Opaque : RasterBlend::Alpha);
            ++stats_.particles;
        }
    }
}

// The point must lie beyond the near plane, as Project may divide by its z; both callers check
// this first.
WorldRenderer::Probe WorldRenderer::ProbeAt(Vec3 p) const {
    RasterVertex v = view_->Project(p);
    Probe probe;
    probe.depth = v.depth;
    const int x = int(v.x), y = int(v.y);
    if (x >= 0 && y >= 0 && x < target_->width() && y < target_->height()) {
        probe.x = x;
        probe.y = y;
    }
    return probe;
}

// Needed only when capturing, as the target's depth buffer then stays clear. Triangles before
// firstTriangle were in the list before this Render and are skipped.
void WorldRenderer::ProbeCaptured(size_t firstTriangle) {
    // Each opaque triangle is asked only about the probes in the screen cells its bounds touch.
    constexpr int kCellShift = 5;
    const int w = target_->width(), h = target_->height();
    const int columns = ((w - 1) >> kCellShift) + 1, rows = ((h - 1) >> kCellShift) + 1;
    // A counting sort: counts go one slot up, a running sum turns them into starts, and filling
    // advances each start to its cell's end, so the array is then shifted back by one. With three
    // cells and probes in 0, 0 and 2 it holds 0 2 0 1, then 0 2 2 3, after filling 2 2 3 3, and
    // finally 0 2 2 3.
    cellStart_.assign(size_t(columns * rows) + 1, 0);
    int minX = w, maxX = -1, minY = h, maxY = -1;
    auto cellOf = [&](const Probe& p) { return size_t((p.y >> kCellShift) * columns + (p.x >> kCellShift)); };
    for (const OverlayItem& o : overlayItems_) {
        if (o.probe.x < 0) continue;
        ++cellStart_[cellOf(o.probe) + 1];
        minX = std::min(minX, o.probe.x);
        maxX = std::max(maxX, o.probe.x);
        minY = std::min(minY, o.probe.y);
        maxY = std::max(maxY, o.probe.y);
    }
    if (maxX < 0) return;
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(cellStart_.back());
    for (uint32_t i = 0; i < overlayItems_.size(); ++i)
        if (overlayItems_[i].probe.x >= 0) cellItems_[cellStart_[cellOf(overlayItems_[i].probe)]++] = i;
    for (size_t c = cellStart_.size() - 1; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;

    const std::vector<WorldTriangle>& triangles = *capture;
    for (size_t t = firstTriangle; t < triangles.size(); ++t) {
        const WorldTriangle& tri = triangles[t];
        if (tri.blend != RasterBlend::Opaque) continue;  // only opaque faces write depth
        // A pixel is covered when its centre is inside, so a pixel's margin around the corners
        // keeps every covered pixel within these bounds.
        const float x0 = std::min({tri.a.x, tri.b.x, tri.c.x}) - 1, x1 = std::max({tri.a.x, tri.b.x, tri.c.x}) + 1;
        const float y0 = std::min({tri.a.y, tri.b.y, tri.c.y}) - 1, y1 = std::max({tri.a.y, tri.b.y, tri.c.y}) + 1;
        if (!(x1 >= float(minX) && x0 <= float(maxX + 1) && y1 >= float(minY) && y0 <= float(maxY + 1)))
            continue;  // also rejects NaN
        // Limits are applied while the values are still float, so huge coordinates cannot overflow
        // the conversion to int.
        const int px0 = std::max(minX, int(std::max(x0, 0.0f))), px1 = std::min(maxX, int(std::min(x1, float(w))));
        const int py0 = std::max(minY, int(std::max(y0, 0.0f))), py1 = std::min(maxY, int(std::min(y1, float(h))));
        std::optional<TriangleCoverage> coverage;
        for (int cy = py0 >> kCellShift; cy <= py1 >> kCellShift; ++cy)
            for (int cx = px0 >> kCellShift; cx <= px1 >> kCellShift; ++cx) {
                const size_t cell = size_t(cy * columns + cx);
                for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    Probe& p = overlayItems_[cellItems_[k]].probe;
                    if (p.x < px0 || p.x > px1 || p.y < py0 || p.y > py1) continue;
                    if (!coverage) coverage.emplace(tri.a, tri.b, tri.c, w, h);
                    // Depth grows towards the viewer, so the maximum keeps the nearest surface.
                    p.stored = std::max(p.stored, coverage->DepthAt(p.x, p.y));
                }
            }
    }
}

// Must follow all world drawing, since it compares against the finished depth. Minus infinity
// hides nothing: it is the starting value when capturing and the final one for items off the
// target.
void WorldRenderer::DropHidden(size_t firstTriangle) {
    for (OverlayItem& o : overlayItems_)
        o.probe.stored = capture || o.probe.x < 0 ? -std::numeric_limits<float>::infinity()
                                                  : target_->DepthAt(o.probe.x, o.probe.y);
    if (capture) ProbeCaptured(firstTriangle);
    // A little slack so the surface an item stands on does not hide it.
    const bool ortho = view_->orthographic;
    // Orthographic depth is -z, so the slack is 0.05 units; perspective depth is 1 / z, so it is 2
    // percent. There an item at z 10 has depth 0.1 and is dropped only for a stored value above
    // 0.102, a surface nearer than about 9.8.
    std::erase_if(overlayItems_, [ortho](const OverlayItem& o) {
        return ortho ? o.probe.stored > o.probe.depth + 0.05f : o.probe.stored > o.probe.depth * 1.02f;
    });
}

// Each run of adjacent items with the same root canvas becomes one overlay item, sorted and hidden
// as a whole by the root's position. The stored range indexes this vector, so EmitOverlays must be
// given the same one.
void WorldRenderer::CollectWorldCanvases(const std::vector<UIDrawItem>& items) {
    size_t i = 0;
    while (i < items.size()) {
        Canvas* root = items[i].canvas ? items[i].canvas->rootCanvas() : nullptr;
        size_t j = i + 1;
        while (j < items.size() && items[j].canvas && items[j].canvas->rootCanvas() == root) ++j;
        if (root) {
            Vec3 origin = view_->ToCamera(root->transform().position());
            if (origin.z > view_->nearPlane && origin.z < view_->farPlane)
                overlayItems_.push_back({origin.z, int(overlayItems_.size()), 1, 0, {}, i, j - i, ProbeAt(origin)});
        }
        i = j;
    }
}

void WorldRenderer::EmitOverlays(const std::vector<UIDrawItem>& items, float unscaledTime, DrawList& overlay) {
    // A stable sort leaves icons, which are collected first, beneath canvases of equal depth.
    std::stable_sort(overlayItems_.begin(), overlayItems_.end(),
                     [](const OverlayItem& a, const OverlayItem& b) { return a.depth > b.depth; });
    const float inv = 1.0f / float(supersample_);
    for (const OverlayItem& o : overlayItems_) {
        if (o.kind == 0) {
            overlay.AddIcon(o.codepoint, o.rect, Color::White());
            continue;
        }
        Canvas* root = items[o.first].canvas->rootCanvas();
        WorldCanvasMap map(view_->view * root->transform().localToWorld(), *view_, inv);
        for (size_t k = o.first; k < o.first + o.count; ++k) PaintGraphic(items[k], map, unscaledTime, overlay);
    }
}

void WorldRenderer::Render(Engine& engine, const WorldView& view, FrameBuffer& target, int supersample,
                           const std::vector<UIDrawItem>& worldItems, float unscaledTime, DrawList& overlay) {
    view_ = &view;
    target_ = &target;
    supersample_ = std::max(supersample, 1);
    stats_ = {};
    // The inverse takes world directions to camera space, where the normals given to Shade are.
    const Quat inverse = view.cameraRotation.Inverse();
    lightCamera_ = inverse * lightDirection.Normalized();
    upCamera_ = inverse * Vec3::Up();
    translucent_.clear();
    overlayItems_.clear();
    const size_t firstTriangle = capture ? capture->size() : 0;

    auto shapes = engine.FindObjectsOfType<ShapeRenderer>();
    for (ShapeRenderer* s : shapes) {
        if (!s->enabled() || s->color.a <= 0.002f) continue;
        // Held back until the opaque shapes have set the depth, then drawn far to near by centre
        // so that nearer ones blend over farther ones.
        if (s->color.a < 0.999f) {
            translucent_.push_back({s, view.ToCamera(s->transform().TransformPoint(s->offset)).z});
            continue;
        }
        DrawShape(*s, RasterBlend::Opaque);
    }
    for (ShapeRenderer* s : shapes)
        if (CastsShadow(*s)) DrawShadow(*s);
    std::stable_sort(translucent_.begin(), translucent_.end(),
                     [](const Translucent& a, const Translucent& b) { return a.depth > b.depth; });
    for (const Translucent& t : translucent_) DrawShape(*t.shape, RasterBlend::Alpha);
    DrawParticles(engine);
    // Alpha is not tested here, so a fully transparent shape can still carry an icon.
    for (ShapeRenderer* s : shapes)
        if (s->enabled() && !s->icon.empty()) CollectIcon(*s);

    CollectWorldCanvases(worldItems);
    DropHidden(firstTriangle);
    EmitOverlays(worldItems, unscaledTime, overlay);
    view_ = nullptr;
    target_ = nullptr;
}

}  // namespace hf
