#pragma once
// Internal to the physics module: world-space shapes and the exact tests behind queries and contacts.
// Every test counts touching as overlapping (distances are compared with <=).
#include <cstdint>

#include "platform/core/Math.h"

namespace hf::geom {

struct Aabb {
    Vec3 min, max;
};

inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

/// Unit axes and scale factors (column lengths) of a local-to-world matrix. A zero-scaled axis still
/// gets a unit direction, so a shape scaled to nothing stays a well-formed point or flat box.
struct Frame {
    Vec3 axis[3];
    Vec3 scale;
};
Frame FrameOf(const Mat4& m);
/// Column lengths only (the scale part of FrameOf), for shapes that need no axes.
Vec3 ScaleOf(const Mat4& m);

/// A collider in world space. Round shapes are the segment [a, b] swept by `radius` (a == b: a
/// sphere). Boxes are oriented: `center`, unit `axis`, `half` extents along them.
struct Shape {
    enum class Kind : uint8_t { Round, Box };
    // A round shape and the bounds come first: all a query reads of most candidates.
    Kind kind = Kind::Round;
    float radius = 0;
    Vec3 a, b;
    Aabb bounds;
    Vec3 center;
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half;
};
Shape MakeRound(Vec3 a, Vec3 b, float radius);
Shape MakeBox(Vec3 center, const Vec3 axis[3], Vec3 half);

/// Where a cast met a shape: distance along the cast, a point of the shape's surface, and the
/// surface normal facing the cast.
struct Hit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

bool Overlap(const Shape& s, const Shape& t);
bool OverlapSphere(const Shape& s, Vec3 center, float radius);

/// First hit of the ray origin + t * dir (dir unit), 0 <= t <= maxDistance. A shape that contains the
/// origin is not hit.
bool Raycast(const Shape& s, Vec3 origin, Vec3 dir, float maxDistance, Hit& hit);
/// First contact of `box` (a Box shape) swept by t * dir (dir unit), 0 <= t <= maxDistance, with
/// `target`. A target that the box already touches at t = 0 is not hit. `fromT` is a known lower bound
/// of the contact distance (0 when none is known).
bool BoxCast(const Shape& target, const Shape& box, Vec3 dir, float maxDistance, float fromT, Hit& hit);

/// Slab test of the ray origin + t * dir against a box: the parameter interval inside it.
bool RayAabb(const Aabb& b, Vec3 origin, Vec3 dir, float& tEnter, float& tExit);

// Building blocks, exposed for tests.
Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b);
/// Closest points of two segments; returns their squared distance.
float ClosestSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2);
/// Closest points of the segment [p, q] and the box [-half, half] (box-local); returns their squared
/// distance, 0 with a common point when they intersect.
float ClosestSegmentBox(Vec3 p, Vec3 q, Vec3 half, Vec3& onSegment, Vec3& onBox);

}  // namespace hf::geom
