/*
 * Enabled cameras register themselves in a shared list, from which main() picks one. Projection
 * runs both ways: world points go through the inverse of the transform's rotation and then to
 * pixels, while screen points become camera-space offsets that the transform carries back to the
 * world. Both directions use the same half-angle tangent or half height, so they undo each other
 * for points in front of the camera.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace hf {

namespace {
// Enabled cameras in the order they were enabled. A component always hears OnDisable before it is
// destroyed, so entries never outlive their camera; Ref keeps that a checked promise.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& ref : Enabled()) {
        Camera* c = ref.get();
        if (!c) continue;
        // A tagged camera wins at once, wherever it stands in the list; the first untagged one is
        // just remembered in case the search finds no tag.
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const { return std::max(screenSize.x, 1.0f) / std::max(screenSize.y, 1.0f); }

// The clamp keeps the half angle above 0 and below 90 degrees, where the tangent would be zero or
// blow up. A field of view of 60 gives tan 30, about 0.577.
float Camera::TanHalfFov() const { return std::tan(std::clamp(fieldOfView, 1e-3f, 179.9f) * kDeg2Rad * 0.5f); }

Mat4 Camera::ViewMatrix() const {
    Quat inverse = transform().rotation().Inverse();
    // The inverse of "rotate, then move by p" is "rotate back, then move by -p rotated back",
    // hence the rotated translation.
    return Mat4::TRS(inverse * -transform().position(), inverse, Vec3::One());
}

Mat4 Camera::ProjectionMatrix() const {
    // Far is pushed beyond near so that f - n, a divisor in both projections, stays positive.
    const float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    const float a = aspect();
    Mat4 m;
    if (orthographic) {
        float size = std::max(orthographicSize, 1e-4f);
        m.m[0][0] = 1 / (size * a);
        m.m[1][1] = 1 / size;
        m.m[2][2] = 2 / (f - n);
        m.m[3][2] = -(f + n) / (f - n);
    } else {
        float cot = 1 / TanHalfFov();
        m.m[0][0] = cot / a;
        m.m[1][1] = cot;
        m.m[2][2] = (f + n) / (f - n);
        // The first index is the column. At depth n, z is (n(f + n) - 2fn) / (f - n) = -n, and
        // dividing by w = n gives -1; at depth f the result is 1.
        m.m[3][2] = -2 * f * n / (f - n);
        m.m[2][3] = 1;  // w = depth
        m.m[3][3] = 0;
    }
    return m;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screen) const {
    const float w = std::max(screen.x, 1.0f), h = std::max(screen.y, 1.0f), a = w / h;
    Vec3 local = transform().rotation().Inverse() * (world - transform().position());
    float ndcX, ndcY;
    if (orthographic) {
        float size = std::max(orthographicSize, 1e-4f);
        ndcX = local.x / (size * a);
        ndcY = local.y / size;
    } else {
        // The perspective divide needs a positive depth; a point behind the camera would otherwise
        // show up mirrored.
        if (local.z <= 1e-6f) return {0, 0, local.z};
        float t = TanHalfFov();
        ndcX = local.x / (local.z * t * a);
        ndcY = local.y / (local.z * t);
    }
    return {(ndcX + 1) * 0.5f * w, (ndcY + 1) * 0.5f * h, local.z};
}

Vec3 Camera::ScreenToCameraSpace(Vec2 p, Vec2 screen) const {
    const float w = std::max(screen.x, 1.0f), h = std::max(screen.y, 1.0f), a = w / h;
    const float ndcX = 2 * p.x / w - 1, ndcY = 2 * p.y / h - 1;
    if (orthographic) {
        float size = std::max(orthographicSize, 1e-4f);
        return {ndcX * size * a, ndcY * size, 0};
    }
    float t = TanHalfFov();
    return {ndcX * t * a, ndcY * t, 1};
}

PointerRay Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screen) const {
    const Quat r = transform().rotation();
    const Vec3 local = ScreenToCameraSpace(screenPoint, screen);
    if (orthographic) return {transform().position() + r * local, r * Vec3::Forward()};
    return {transform().position(), (r * local).Normalized()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const Quat r = transform().rotation();
    Vec3 local = ScreenToCameraSpace({screenPoint.x, screenPoint.y}, screenSize);
    // A perspective offset has z = 1, so scaling by the depth reaches that depth; an orthographic
    // offset has z = 0 and just moves forward.
    local = orthographic ? local + Vec3{0, 0, screenPoint.z} : local * screenPoint.z;
    return transform().position() + r * local;
}

}  // namespace hf
