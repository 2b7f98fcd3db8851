#pragma once
// A path through control points: a centripetal Catmull-Rom curve through every point in order,
// parameterised by arc length, so fraction f is the point f * Length() along the path from its first
// point. Control points are local to the object's transform; everything returned is in world space.
// The arc-length table is rebuilt lazily when the points or the transform change.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hf {

class Spline : public Component {
public:
    /// Replaces the control points (local space). Consecutive duplicates are ignored.
    void SetPoints(std::vector<Vec3> localPoints);
    void SetPoint(size_t index, Vec3 localPoint);
    void AddPoint(Vec3 localPoint);
    const std::vector<Vec3>& points() const { return points_; }

    /// World position at `fraction` (clamped to 0..1). Without points: the object's position.
    Vec3 Evaluate(double fraction) const;
    /// Unit tangent, pointing from the first point towards the last, at `fraction` (clamped).
    /// Without a usable tangent (fewer than two distinct points): the object's forward vector.
    Vec3 EvaluateForward(double fraction) const;
    /// World length of the path.
    float Length() const;
    /// Fraction of the path point nearest to `worldPoint` (the lowest one on a tie); 0 without a path.
    double Project(Vec3 worldPoint) const;

private:
    void Refresh() const;
    Vec3 Curve(int segment, float u) const;
    /// Curve parameter (segment + u) of a fraction.
    float ParamOf(double fraction) const;

    std::vector<Vec3> points_;
    uint64_t version_ = 1;

    // Cache, derived from points_ and the transform.
    mutable uint64_t builtVersion_ = 0;
    mutable Mat4 builtMatrix_;
    mutable std::vector<Vec3> control_;  // world points with a mirrored extra point at each end
    mutable std::vector<float> knots_;   // centripetal knot of each control point
    mutable std::vector<Vec3> samples_;  // the curve at kSamples steps per segment
    mutable std::vector<float> arc_;     // arc length at each sample
};

}  // namespace hf
