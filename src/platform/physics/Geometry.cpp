/*
 * Closest-point, overlap, ray and box-cast tests for two kinds of shape: Round, a segment with a
 * radius, and Box, an oriented box. FrameOf and ScaleOf split an object's matrix into axes and
 * scales, and MakeRound and MakeBox build shapes with their world bounds. When Overlap or BoxCast
 * pairs a box with a round shape, the round one moves into the box's frame and ClosestSegmentBox
 * does the work; two boxes are compared by separating axes. Overlaps count touching, while rays
 * and casts report no hit when they start inside or overlapping. Ray and cast directions are
 * expected to have unit length.
 */
#include "platform/physics/Geometry.h"

#include <cmath>
#include <limits>

namespace hf::geom {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Casts stop refining once the gap is this small (world units).
constexpr float kCastSlop = 1e-4f;

float Get(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
void Set(Vec3& v, int i, float f) {
    (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = f;
}
Vec3 MinV(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vec3 MaxV(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vec3 ClampBox(Vec3 p, Vec3 h) {
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}
// The axes are orthonormal, so three dot products undo the rotation and lengths stay the same.
Vec3 ToLocal(const Shape& box, Vec3 p) {
    Vec3 d = p - box.center;
    return {Dot(d, box.axis[0]), Dot(d, box.axis[1]), Dot(d, box.axis[2])};
}
Vec3 ToLocalDir(const Shape& box, Vec3 v) {
    return {Dot(v, box.axis[0]), Dot(v, box.axis[1]), Dot(v, box.axis[2])};
}
Vec3 ToWorldDir(const Shape& box, Vec3 l) {
    return box.axis[0] * l.x + box.axis[1] * l.y + box.axis[2] * l.z;
}
Vec3 ToWorld(const Shape& box, Vec3 l) {
    return box.center + ToWorldDir(box, l);
}

bool InsideBox(Vec3 l, Vec3 h) {
    return std::abs(l.x) <= h.x && std::abs(l.y) <= h.y && std::abs(l.z) <= h.z;
}

bool BoxesOverlap(const Shape& A, const Shape& B) {
    // Separating axes of two oriented boxes; the epsilon keeps near-parallel edge axes from
    // reporting a false separation.
    float R[3][3], AbsR[3][3];
    // R holds B's axes as seen from A, and t below is the centre offset in that same frame.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Dot(A.axis[i], B.axis[j]);
            AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
        }
    Vec3 tw = B.center - A.center;
    const float t[3] = {Dot(tw, A.axis[0]), Dot(tw, A.axis[1]), Dot(tw, A.axis[2])};
    const float ha[3] = {A.half.x, A.half.y, A.half.z}, hb[3] = {B.half.x, B.half.y, B.half.z};
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
        if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + hb[j]) return false;
    }
    // The nine edge-against-edge axes. On A's axis i crossed with B's axis j, the half sizes along
    // i and j add nothing, so each radius sums two terms.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Solves t^2 + 2bt + cq = 0, which fits only a unit d. From 5 units away, straight at a radius of
// 1: b = -5, cq = 24, disc = 1, so t = 4. An origin inside the sphere gives 0.
bool RaySphere(Vec3 o, Vec3 d, Vec3 c, float r, float& t) {
    Vec3 m = o - c;
    float b = Dot(m, d), cq = Dot(m, m) - r * r;
    if (cq > 0 && b > 0) return false;
    float disc = b * b - cq;
    if (disc < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

// Meets only the side wall: removing the parts of d and w along the axis leaves a ray against a
// circle. Hits beyond either end are left to the end spheres, which Raycast tests too.
bool RayCylinder(Vec3 o, Vec3 d, Vec3 a, Vec3 b, float r, float& t) {
    Vec3 ab = b - a;
    float len = ab.Length();
    if (len < 1e-9f) return false;
    Vec3 axis = ab / len;
    Vec3 w = o - a;
    Vec3 dp = d - axis * Dot(d, axis), wp = w - axis * Dot(w, axis);
    float A = Dot(dp, dp);
    if (A < 1e-12f) return false;  // along the axis: only the end spheres can be met
    float B = Dot(wp, dp), C = Dot(wp, wp) - r * r;
    float disc = B * B - A * C;
    if (disc < 0) return false;
    float root = (-B - std::sqrt(disc)) / A;
    // The origin is within the endless cylinder or past it, so a ray from outside can enter the
    // capsule only through an end sphere.
    if (root < 0) return false;
    float h = Dot(w + d * root, axis);
    if (h < 0 || h > len) return false;
    t = root;
    return true;
}

bool CastBoxAtRound(const Shape& target, const Shape& box, Vec3 dir, float maxDistance, float fromT,
                    Hit& hit) {
    // In the box's frame the box stands still and the target segment moves by -t * u. Each step
    // advances to the separating plane of the current closest points, which never passes the first
    // contact, and stops when the motion no longer closes that plane.
    const Vec3 u = ToLocalDir(box, dir);
    const Vec3 p = ToLocal(box, target.a), q = ToLocal(box, target.b);
    const float r = target.radius;
    Vec3 onS, onB;
    // Overlapping or touching at distance 0 is no hit, whatever fromT says.
    if (ClosestSegmentBox(p, q, box.half, onS, onB) <= r * r) return false;
    // fromT skips free travel. It must not lie past the first contact, because the search never
    // steps back.
    float t = std::max(0.0f, fromT);
    Vec3 n = u;
    for (int it = 0; it < 64; ++it) {
        Vec3 shift = u * t;
        float dist = std::sqrt(ClosestSegmentBox(p - shift, q - shift, box.half, onS, onB));
        // When the points coincide there is no direction to take, so the previous n stays, at
        // first the motion itself.
        if (dist > 1e-9f) n = (onS - onB) / dist;
        float gap = dist - r;
        if (gap <= kCastSlop || it == 63) {
            // Matters only in the last round, where a gap of up to 1e-3 still counts as contact.
            if (gap > 1e-3f) return false;
            hit.distance = t;
            hit.point = ToWorld(box, onB) + dir * t;
            hit.normal = -ToWorldDir(box, n);
            return true;
        }
        // The share of the motion that closes the gap: with gap 3 and closing 0.5, t grows by 6.
        float closing = Dot(u, n);
        if (closing <= 1e-7f) return false;
        t += gap / closing;
        if (t > maxDistance) return false;
    }
    return false;
}

bool CastBoxAtBox(const Shape& target, const Shape& box, Vec3 dir, float maxDistance, Hit& hit) {
    // Separating axes over time: on each axis the projections overlap during one interval of t; the
    // boxes touch first where all intervals begin to overlap.
    const Vec3 T = target.center - box.center;
    float enter = -kInf, exit = kInf;
    Vec3 normal = -dir;
    // Narrows enter..exit to the times at which the projections on L overlap, and returns false
    // once nothing is left. With s = 5, R = 2 and v = 1 they overlap from t = 3 to 7. L needs no
    // unit length, since it scales s, R and v alike.
    auto axis = [&](Vec3 L) {
        float len2 = Dot(L, L);
        if (len2 < 1e-6f) return true;  // parallel edges: no axis
        float ra = box.half.x * std::abs(Dot(box.axis[0], L)) + box.half.y * std::abs(Dot(box.axis[1], L)) +
                   box.half.z * std::abs(Dot(box.axis[2], L));
        float rb = target.half.x * std::abs(Dot(target.axis[0], L)) +
                   target.half.y * std::abs(Dot(target.axis[1], L)) +
                   target.half.z * std::abs(Dot(target.axis[2], L));
        float R = ra + rb, s = Dot(T, L), v = Dot(dir, L);
        if (std::abs(v) < 1e-9f * std::sqrt(len2)) return std::abs(s) <= R;
        float t1 = (s - R) / v, t2 = (s + R) / v;
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry decides the contact, so its axis gives the normal, turned against the
        // motion.
        if (t1 > enter) {
            enter = t1;
            normal = (v > 0 ? -L : L) / std::sqrt(len2);
        }
        exit = std::min(exit, t2);
        return enter <= exit;
    };
    for (int i = 0; i < 3; ++i)
        if (!axis(box.axis[i]) || !axis(target.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!axis(Cross(box.axis[i], target.axis[j]))) return false;
    if (exit < 0 || enter <= 0 || enter > maxDistance) return false;  // enter <= 0: touching at the start
    hit.distance = enter;
    // The target's point nearest the moved box's centre serves as the contact point.
    Vec3 c = ToLocal(target, box.center + dir * enter);
    hit.point = ToWorld(target, ClampBox(c, target.half));
    hit.normal = normal;
    return true;
}

}  // namespace

Vec3 ScaleOf(const Mat4& m) {
    return {Vec3{m.m[0][0], m.m[0][1], m.m[0][2]}.Length(), Vec3{m.m[1][0], m.m[1][1], m.m[1][2]}.Length(),
            Vec3{m.m[2][0], m.m[2][1], m.m[2][2]}.Length()};
}

Frame FrameOf(const Mat4& m) {
    const Vec3 col[3] = {{m.m[0][0], m.m[0][1], m.m[0][2]},
                         {m.m[1][0], m.m[1][1], m.m[1][2]},
                         {m.m[2][0], m.m[2][1], m.m[2][2]}};
    Frame f;
    f.scale = {col[0].Length(), col[1].Length(), col[2].Length()};
    // An orthonormal basis that follows the columns: the first usable column, the next one made
    // perpendicular to it, the last one their cross product. Zero or parallel columns get made-up axes.
    int i = -1;
    for (int k = 0; k < 3 && i < 0; ++k)
        if (Get(f.scale, k) > 1e-12f) i = k;
    if (i < 0) {
        f.axis[0] = {1, 0, 0};
        f.axis[1] = {0, 1, 0};
        f.axis[2] = {0, 0, 1};
        return f;
    }
    f.axis[i] = col[i] / Get(f.scale, i);
    int j = -1;
    for (int step = 1; step <= 2 && j < 0; ++step) {
        int k = (i + step) % 3;
        Vec3 perp = col[k] - f.axis[i] * Dot(col[k], f.axis[i]);
        if (perp.SqrLength() > 1e-12f * std::max(1.0f, col[k].SqrLength())) {
            j = k;
            f.axis[j] = perp.Normalized();
        }
    }
    if (j < 0) {
        j = (i + 1) % 3;
        // The helper must not be close to parallel to axis i, or the cross product would vanish.
        Vec3 helper = std::abs(f.axis[i].x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        f.axis[j] = Cross(f.axis[i], helper).Normalized();
    }
    int k = 3 - i - j;
    // Taking the operands in cyclic order keeps the basis right-handed even when the matrix
    // mirrors.
    f.axis[k] = Cross(f.axis[(k + 1) % 3], f.axis[(k + 2) % 3]).Normalized();
    return f;
}

Shape MakeRound(Vec3 a, Vec3 b, float radius) {
    Shape s;
    s.kind = Shape::Kind::Round;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.center = (a + b) * 0.5f;
    Vec3 r{radius, radius, radius};
    s.bounds = {MinV(a, b) - r, MaxV(a, b) + r};
    return s;
}

// The axes must be orthonormal, as ToLocal relies on it. The bounds add up each axis's reach along
// a world direction: half sizes of 1 turned 45 degrees about y reach 0.71 + 0.71 = 1.41 along x.
Shape MakeBox(Vec3 center, const Vec3 axis[3], Vec3 half) {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = center;
    s.half = half;
    for (int i = 0; i < 3; ++i) s.axis[i] = axis[i];
    Vec3 e;
    for (int c = 0; c < 3; ++c)
        Set(e, c,
            half.x * std::abs(Get(axis[0], c)) + half.y * std::abs(Get(axis[1], c)) +
                half.z * std::abs(Get(axis[2], c)));
    s.bounds = {center - e, center + e};
    return s;
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = Dot(ab, ab);
    if (len2 < 1e-20f) return a;
    return a + ab * Clamp01(Dot(p - a, ab) / len2);
}

// Picks s for the endless lines and clamps it, derives the best t, and if t leaves 0..1 clamps it
// and picks s again. For (0,0,0)-(2,0,0) and (1,1,0)-(1,3,0): s = 0.5, t = -0.5 becomes 0, s stays
// 0.5, and the returned squared distance is 1.
float ClosestSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    constexpr float eps = 1e-20f;
    float s, t;
    if (a <= eps && e <= eps) {
        s = t = 0;
    } else if (a <= eps) {
        s = 0;
        t = Clamp01(f / e);
    } else {
        float c = Dot(d1, r);
        if (e <= eps) {
            t = 0;
            s = Clamp01(-c / a);
        } else {
            float b = Dot(d1, d2), denom = a * e - b * b;
            // Nearly parallel segments have no single best s, so it starts at 0 and t follows from
            // it.
            s = denom > 1e-7f * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return (c1 - c2).SqrLength();
}

// Inputs and results are in the box's frame, and the return value is a squared distance. A
// crossing returns 0 with both points equal, so no direction can be taken from them.
float ClosestSegmentBox(Vec3 p, Vec3 q, Vec3 h, Vec3& onSegment, Vec3& onBox) {
    Vec3 d = q - p;
    // Does the segment pass through the box?
    float t0 = 0, t1 = 1;
    bool crosses = true;
    for (int i = 0; i < 3 && crosses; ++i) {
        float pi = Get(p, i), di = Get(d, i), hi = Get(h, i);
        // Parallel to this pair of faces: only the position decides, and the division below must
        // be skipped.
        if (std::abs(di) < 1e-12f) {
            crosses = std::abs(pi) <= hi;
            continue;
        }
        float ta = (-hi - pi) / di, tb = (hi - pi) / di;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        crosses = t0 <= t1;
    }
    if (crosses) {
        onSegment = onBox = p + d * t0;
        return 0;
    }
    // Apart: the closest pair has an end of the segment, or an edge of the box.
    float best = kInf;
    auto consider = [&](Vec3 s, Vec3 b) {
        float d2 = (s - b).SqrLength();
        if (d2 < best) {
            best = d2;
            onSegment = s;
            onBox = b;
        }
    };
    consider(p, ClampBox(p, h));
    if (d.SqrLength() < 1e-20f) return best;
    consider(q, ClampBox(q, h));
    // i is the direction of an edge and the two signs pick one of four parallel edges, twelve in
    // all.
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2)
            for (int sk = -1; sk <= 1; sk += 2) {
                Vec3 e0, e1;
                Set(e0, i, -Get(h, i));
                Set(e1, i, Get(h, i));
                Set(e0, j, sj * Get(h, j));
                Set(e1, j, sj * Get(h, j));
                Set(e0, k, sk * Get(h, k));
                Set(e1, k, sk * Get(h, k));
                Vec3 c1, c2;
                float d2 = ClosestSegments(p, q, e0, e1, c1, c2);
                if (d2 < best) {
                    best = d2;
                    onSegment = c1;
                    onBox = c2;
                }
            }
    }
    return best;
}

bool Overlap(const Shape& s, const Shape& t) {
    if (s.kind == Shape::Kind::Round && t.kind == Shape::Kind::Round) {
        Vec3 c1, c2;
        float r = s.radius + t.radius;
        return ClosestSegments(s.a, s.b, t.a, t.b, c1, c2) <= r * r;
    }
    if (s.kind == Shape::Kind::Box && t.kind == Shape::Kind::Box) return BoxesOverlap(s, t);
    const Shape& box = s.kind == Shape::Kind::Box ? s : t;
    const Shape& round = s.kind == Shape::Kind::Box ? t : s;
    Vec3 onS, onB;
    return ClosestSegmentBox(ToLocal(box, round.a), ToLocal(box, round.b), box.half, onS, onB) <=
           round.radius * round.radius;
}

bool OverlapSphere(const Shape& s, Vec3 center, float radius) {
    if (s.kind == Shape::Kind::Round) {
        float r = s.radius + radius;
        return (center - ClosestOnSegment(center, s.a, s.b)).SqrLength() <= r * r;
    }
    Vec3 l = ToLocal(s, center);
    return (l - ClampBox(l, s.half)).SqrLength() <= radius * radius;
}

// Leaves the range check to the caller: tEnter is negative when the origin is inside, and a box
// wholly behind still returns true, with tExit negative. On false the two values may be only
// partly narrowed.
bool RayAabb(const Aabb& b, Vec3 o, Vec3 d, float& tEnter, float& tExit) {
    tEnter = -kInf;
    tExit = kInf;
    for (int i = 0; i < 3; ++i) {
        float oi = Get(o, i), di = Get(d, i), lo = Get(b.min, i), hi = Get(b.max, i);
        if (std::abs(di) < 1e-12f) {
            if (oi < lo || oi > hi) return false;
            continue;
        }
        float ta = (lo - oi) / di, tb = (hi - oi) / di;
        if (ta > tb) std::swap(ta, tb);
        tEnter = std::max(tEnter, ta);
        tExit = std::min(tExit, tb);
        if (tEnter > tExit) return false;
    }
    return true;
}

bool Raycast(const Shape& s, Vec3 o, Vec3 d, float maxDistance, Hit& hit) {
    if (s.kind == Shape::Kind::Round) {
        if ((o - ClosestOnSegment(o, s.a, s.b)).SqrLength() <= s.radius * s.radius) return false;
        // A capsule is the union of two spheres and a cylinder, so the nearest of their hits lies
        // on its surface.
        float best = kInf, t;
        if (RaySphere(o, d, s.a, s.radius, t)) best = t;
        if (!(s.a == s.b)) {
            if (RaySphere(o, d, s.b, s.radius, t)) best = std::min(best, t);
            if (RayCylinder(o, d, s.a, s.b, s.radius, t)) best = std::min(best, t);
        }
        if (!(best <= maxDistance)) return false;
        hit.distance = best;
        hit.point = o + d * best;
        hit.normal = (hit.point - ClosestOnSegment(hit.point, s.a, s.b)).Normalized();
        return true;
    }
    Vec3 lo = ToLocal(s, o), ld = ToLocalDir(s, d);
    if (InsideBox(lo, s.half)) return false;
    float enter = -kInf, exit = kInf;
    Vec3 normal;
    for (int i = 0; i < 3; ++i) {
        float oi = Get(lo, i), di = Get(ld, i), hi = Get(s.half, i);
        if (std::abs(di) < 1e-12f) {
            if (std::abs(oi) > hi) return false;
            continue;
        }
        float ta = (-hi - oi) / di, tb = (hi - oi) / di;
        if (ta > tb) std::swap(ta, tb);
        // The ray is inside the box once it has entered every slab, so the last entry gives the
        // distance and the face. From -5 towards a half size of 1, ta = 4 and tb = 6.
        if (ta > enter) {
            enter = ta;
            normal = s.axis[i] * (di > 0 ? -1.0f : 1.0f);
        }
        exit = std::min(exit, tb);
        if (enter > exit) return false;
    }
    // The origin is outside, so a negative entry means the box lies behind.
    if (enter < 0 || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = o + d * enter;
    hit.normal = normal;
    return true;
}

// Only a round target uses fromT; the test of two boxes finds its contact time directly.
bool BoxCast(const Shape& target, const Shape& box, Vec3 dir, float maxDistance, float fromT, Hit& hit) {
    if (target.kind == Shape::Kind::Round) return CastBoxAtRound(target, box, dir, maxDistance, fromT, hit);
    return CastBoxAtBox(target, box, dir, maxDistance, hit);
}

}  // namespace hf::geom
