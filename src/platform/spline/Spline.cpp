/*
 * Builds a world-space curve from local control points and answers position, direction, length and
 * nearest-point queries by arc length. Edits only bump version_; the queries call Refresh first,
 * which rebuilds the cached controls, knots, samples and arc lengths when the version or the
 * matrix differs. ParamOf and Curve read that cache without checking it, so they may run only
 * after Refresh has filled it. The cache is mutable and unlocked, so even const queries write to
 * the object.
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Transform.h"

namespace hf {

namespace {

// Samples per segment of the arc-length table: keeps equal fractions within a fraction of a percent
// of equal distances on strongly bent paths.
constexpr int kSamples = 32;

// Compares bits, so 0 and -0 count as different; that costs just one needless rebuild.
bool SameMatrix(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

}  // namespace

void Spline::SetPoints(std::vector<Vec3> localPoints) {
    points_ = std::move(localPoints);
    ++version_;
}

void Spline::SetPoint(size_t index, Vec3 localPoint) {
    if (index >= points_.size()) return;
    points_[index] = localPoint;
    ++version_;
}

void Spline::AddPoint(Vec3 localPoint) {
    points_.push_back(localPoint);
    ++version_;
}

// builtVersion_ starts at 0 and version_ at 1, so the first call builds whatever the matrix holds.
void Spline::Refresh() const {
    const Mat4 m = transform().localToWorld();
    if (builtVersion_ == version_ && SameMatrix(m, builtMatrix_)) return;
    builtVersion_ = version_;
    builtMatrix_ = m;

    control_.clear();
    knots_.clear();
    samples_.clear();
    arc_.clear();
    std::vector<Vec3> pts;
    pts.reserve(points_.size());
    for (Vec3 p : points_) {
        Vec3 w = m.MultiplyPoint(p);
        // Points within 1e-6 world units of the last kept one are dropped, since a zero chord has
        // no direction. The test runs after the transform, so a zero scale collapses the path to
        // one point.
        if (pts.empty() || (w - pts.back()).SqrLength() > 1e-12f) pts.push_back(w);
    }
    // With no path, samples_ and arc_ stay empty, which the queries test for; control_ keeps the
    // single point for Evaluate.
    if (pts.size() < 2) {
        control_ = pts;
        return;
    }
    // Mirrored end points make the curve leave the first point and reach the last one heading
    // along the end chords; centripetal knots keep it from looping at sharp bends.
    control_.push_back(pts[0] * 2.0f - pts[1]);
    control_.insert(control_.end(), pts.begin(), pts.end());
    control_.push_back(pts.back() * 2.0f - pts[pts.size() - 2]);
    // Each knot step is the square root of a chord. Points at x = 0, 4, 13 give controls -4, 0, 4,
    // 13, 22 and knots 0, 2, 4, 7, 10. Curve divides by knot differences, hence the floor under
    // the root.
    knots_.push_back(0);
    for (size_t i = 1; i < control_.size(); ++i)
        knots_.push_back(knots_.back() +
                         std::sqrt(std::max(1e-12f, (control_[i] - control_[i - 1]).Length())));

    // Three points make 2 segments and 65 samples: 32 per segment plus the end point, which the
    // loop leaves out.
    const int segments = int(pts.size()) - 1;
    samples_.reserve(size_t(segments * kSamples + 1));
    arc_.reserve(samples_.capacity());
    for (int s = 0; s < segments; ++s)
        for (int k = 0; k < kSamples; ++k) samples_.push_back(Curve(s, float(k) / kSamples));
    samples_.push_back(pts.back());
    arc_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i)
        arc_.push_back(arc_.back() + (samples_[i] - samples_[i - 1]).Length());
}

// Segment s runs from control_[s + 1] at u = 0 to control_[s + 2] at u = 1; s + 3 must still be a
// valid index.
Vec3 Spline::Curve(int s, float u) const {
    // Barry and Goldman's pyramid over the four control points around segment s.
    const Vec3 p0 = control_[size_t(s)], p1 = control_[size_t(s) + 1], p2 = control_[size_t(s) + 2],
               p3 = control_[size_t(s) + 3];
    const float t0 = knots_[size_t(s)], t1 = knots_[size_t(s) + 1], t2 = knots_[size_t(s) + 2],
                t3 = knots_[size_t(s) + 3];
    const float t = t1 + (t2 - t1) * u;
    auto mix = [](Vec3 a, Vec3 b, float ta, float tb, float tt) {
        return a * ((tb - tt) / (tb - ta)) + b * ((tt - ta) / (tb - ta));
    };
    Vec3 a1 = mix(p0, p1, t0, t1, t), a2 = mix(p1, p2, t1, t2, t), a3 = mix(p2, p3, t2, t3, t);
    Vec3 b1 = mix(a1, a2, t0, t2, t), b2 = mix(a2, a3, t1, t3, t);
    return mix(b1, b2, t1, t2, t);
}

// Finds the table interval holding the wanted distance and interpolates in it. Interval 40 with
// alpha 0.5 gives 40.5 / 32 = 1.266, so segment 1 at u = 0.266.
float Spline::ParamOf(double fraction) const {
    const float total = arc_.back();
    const float s = float(std::clamp(fraction, 0.0, 1.0) * total);
    size_t k = size_t(std::upper_bound(arc_.begin(), arc_.end(), s) - arc_.begin());
    // At fraction 1 upper_bound returns the end; the clamp brings k back to the last interval,
    // where alpha becomes 1.
    k = std::clamp<size_t>(k, 1, arc_.size() - 1) - 1;
    const float span = arc_[k + 1] - arc_[k];
    const float alpha = span > 0 ? std::clamp((s - arc_[k]) / span, 0.0f, 1.0f) : 0.0f;
    return (float(k) + alpha) / kSamples;
}

Vec3 Spline::Evaluate(double fraction) const {
    Refresh();
    if (control_.empty()) return transform().position();
    if (samples_.empty()) return control_[0];
    const int segments = int(control_.size()) - 3;
    const float g = ParamOf(fraction);
    // At the path's end g equals segments, so the last segment is used with u = 1 instead of
    // reading past control_.
    const int s = std::min(int(g), segments - 1);
    return Curve(s, std::clamp(g - float(s), 0.0f, 1.0f));
}

Vec3 Spline::EvaluateForward(double fraction) const {
    Refresh();
    if (samples_.empty()) return transform().forward();
    const int segments = int(control_.size()) - 3;
    const float g = ParamOf(fraction);
    const int s = std::min(int(g), segments - 1);
    const float u = std::clamp(g - float(s), 0.0f, 1.0f);
    constexpr float h = 1e-3f;
    // The step is cut off at the segment's ends, making the difference one-sided there. Its size
    // does not matter because the result is normalized.
    Vec3 d = Curve(s, std::min(1.0f, u + h)) - Curve(s, std::max(0.0f, u - h));
    if (d.SqrLength() < 1e-14f) d = control_[size_t(s) + 2] - control_[size_t(s) + 1];
    return d.Normalized();
}

float Spline::Length() const {
    Refresh();
    return arc_.empty() ? 0.0f : arc_.back();
}

// Searches the chords between samples, not the curve itself, so the result is as fine as the
// table.
double Spline::Project(Vec3 p) const {
    Refresh();
    if (samples_.size() < 2 || arc_.back() <= 0) return 0;
    float best = -1, bestArc = 0;
    for (size_t k = 0; k + 1 < samples_.size(); ++k) {
        Vec3 a = samples_[k], ab = samples_[k + 1] - a;
        float len2 = ab.SqrLength();
        float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float d2 = (a + ab * t - p).SqrLength();
        // The strict comparison keeps the earlier chord on a tie; a negative best means nothing
        // has been measured yet.
        if (best < 0 || d2 < best) {
            best = d2;
            bestArc = arc_[k] + (arc_[k + 1] - arc_[k]) * t;
        }
    }
    return std::clamp(double(bestArc) / double(arc_.back()), 0.0, 1.0);
}

}  // namespace hf
