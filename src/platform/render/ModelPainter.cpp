/*
 * Paints a small 3D model into a UI rectangle without a depth buffer. Each visible shape's mesh is
 * posed relative to the model root, turned towards the viewer and flat-shaded per triangle. The
 * bounds gathered on the way give the scale that fits the model into the rectangle, and the sorted
 * triangles then go through the point map into the draw list. The turn state kept on the image
 * carries the spin from one paint to the next.
 */
#include "platform/render/ModelPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/ShapeMesh.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/ModelImage.h"

namespace hf {
namespace {

// One triangle ready to paint: its colour is already lit and faded, and its depth is the mean z of
// its corners, used as the sort key.
struct Face {
    Vec3 a, b, c;  // view space: x right, y up, z towards the viewer
    float depth;
    Color color;
};

/// The part's pose relative to the model root, from local poses (the root's own pose left out).
bool PoseUnder(const Transform& root, const Transform& part, Mat4& out) {
    // Climbs from the part to the root, putting each parent's matrix on the left. Fails if an
    // object on the way is inactive or the root is never met; the root's own active flag is not
    // looked at. The output is written only on success.
    Mat4 m;
    for (const Transform* t = &part; t != &root; t = t->parent()) {
        if (!t || !t->gameObject().activeSelf()) return false;
        m = Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
    }
    out = m;
    return true;
}

// Scale for the shape's unit mesh. A capsule is scaled evenly by its width so its caps stay round,
// and the extra height goes into stretch: width 1 and height 3 give (3 - 1) * 0.5 = 1. A capsule
// lower than it is wide gets 0.
Vec3 UnitScale(const ShapeRenderer& s, float& stretch) {
    const Vec3 z = s.size;
    stretch = 0;
    switch (s.shape) {
        case Shape::Sphere: return {z.x, z.x, z.x};
        case Shape::Capsule: stretch = std::max(z.y - z.x, 0.0f) * 0.5f; return {z.x, z.x, z.x};
        case Shape::Cylinder:
        case Shape::Cone: return {z.x, z.y, z.x};
        case Shape::Plane: return {z.x, 1, z.z};
        case Shape::Box: break;
    }
    return z;
}

}  // namespace

void PaintModel(const ModelImage& image, const UIDrawItem& item, const PointMap& map, float unscaledTime,
                DrawList& out) {
    GameObject* root = image.model.get();
    if (!root) return;
    const ShapeRenderer* first = nullptr;
    // The first visible shape stands for the model shown; a different one restarts the turn below.
    // This test must match the one in the painting loop.
    for (ShapeRenderer* s : root->GetComponentsInChildren<ShapeRenderer>(true)) {
        Mat4 pose;
        if (s->enabled() && s->color.a > 0.002f && PoseUnder(root->transform(), s->transform(), pose)) {
            first = s;
            break;
        }
    }
    // Unpainted for longer than a few frames means the picture was out of view.
    constexpr float kOutOfView = 0.25f;
    ModelImage::Turn& turn = image.turn;
    // A clock that ran backwards also restarts the turn, so the elapsed time below is never
    // negative.
    if (first != turn.shown || unscaledTime < turn.lastPainted || unscaledTime - turn.lastPainted > kOutOfView)
        turn.since = unscaledTime;
    turn.shown = first;
    turn.lastPainted = unscaledTime;
    const float yaw = image.yaw + image.spin * (unscaledTime - turn.since);
    // The yaw applies first and the pitch second, so the model spins about its own upright axis
    // while the tilt towards the viewer stays fixed.
    const Quat view = Quat::AngleAxis(image.pitch, Vec3::Right()) * Quat::AngleAxis(yaw, Vec3::Up());
    // View space has z towards the viewer, so a model's forward (+z) faces out of the picture.
    const Mat4 toView = Mat4::TRS({}, view, {1, 1, 1});
    const Vec3 light = Vec3{-0.45f, 0.8f, 0.55f}.Normalized();

    // Kept between calls to reuse their storage; faces must be emptied each time.
    thread_local std::vector<Face> faces;
    thread_local std::vector<Vec3> points;
    faces.clear();
    Vec3 lo{1e30f, 1e30f, 0}, hi{-1e30f, -1e30f, 0};
    for (ShapeRenderer* s : root->GetComponentsInChildren<ShapeRenderer>(true)) {
        Mat4 pose;
        if (!s->enabled() || s->color.a <= 0.002f || !PoseUnder(root->transform(), s->transform(), pose)) continue;
        const Mat4 m = toView * pose;
        float stretch = 0;
        const Vec3 scale = UnitScale(*s, stretch);
        const ShapeMesh& mesh = MeshOf(s->shape, 1);
        points.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const MeshVertex& v = mesh.vertices[i];
            points[i] = m.MultiplyPoint(Scale(v.position, scale) + Vec3{0, v.stretch * stretch, 0} + s->offset);
            lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y), 0};
            hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y), 0};
        }
        // A negative determinant means the pose mirrors the shape, which reverses the winding, so
        // the normals are flipped back. The view is a pure rotation and cannot change the sign.
        const Mat4& pm = pose;
        const float det = pm.m[0][0] * (pm.m[1][1] * pm.m[2][2] - pm.m[2][1] * pm.m[1][2]) -
                          pm.m[1][0] * (pm.m[0][1] * pm.m[2][2] - pm.m[2][1] * pm.m[0][2]) +
                          pm.m[2][0] * (pm.m[0][1] * pm.m[1][2] - pm.m[1][1] * pm.m[0][2]);
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vec3 a = points[mesh.indices[t]], b = points[mesh.indices[t + 1]], c = points[mesh.indices[t + 2]];
            Vec3 n = Cross(b - a, c - a);
            if (det < 0) n = -n;
            // Faces turned away or edge-on are skipped; a double-sided mesh keeps them, with the
            // normal turned to light the side seen.
            if (n.z <= 0) {
                if (!mesh.doubleSided) continue;
                n = -n;
            }
            const float len = n.Length();
            // Ambient, directional and a small sky term: a face looking straight at the viewer
            // gets 0.5 + 0.42 * 0.51, about 0.72. The lower bound on the length keeps degenerate
            // faces from dividing by zero.
            const float lit = 0.5f + 0.42f * std::max(0.0f, Dot(n, light) / std::max(len, 1e-9f)) +
                              0.12f * (n.y / std::max(len, 1e-9f));
            Color col{std::clamp(s->color.r * lit, 0.0f, 1.0f), std::clamp(s->color.g * lit, 0.0f, 1.0f),
                      std::clamp(s->color.b * lit, 0.0f, 1.0f), s->color.a * item.alpha};
            faces.push_back({a, b, c, (a.z + b.z + c.z) / 3, col});
        }
    }
    if (faces.empty()) return;

    // Fit the model's outline into the rectangle, centred, keeping its proportions.
    const Rect& r = item.rect;
    const float pad = std::clamp(image.padding, 0.0f, 0.45f);
    const float w = std::max(hi.x - lo.x, 1e-4f), h = std::max(hi.y - lo.y, 1e-4f);
    // The tighter direction decides: a 200 x 100 rectangle with padding 0.1 and a 2 x 2 model
    // gives min(160 / 2, 80 / 2) = 40.
    const float k = std::min(r.width * (1 - 2 * pad) / w, r.height * (1 - 2 * pad) / h);
    const Vec2 centre = r.center();
    const Vec2 mid{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    auto place = [&](Vec3 p) { return map.Map({centre.x + (p.x - mid.x) * k, centre.y + (p.y - mid.y) * k}); };

    // Smaller z is farther, so ascending order lets near faces cover far ones. Stability keeps
    // equal depths in mesh order.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.depth < y.depth; });
    for (const Face& f : faces) {
        const Vec2 tri[3] = {place(f.a), place(f.b), place(f.c)};
        out.AddPolygon(tri, 3, f.color);
    }
}

}  // namespace hf
