/*
 * Cleans and sorts the keys once at construction, so each evaluation can find its segment by
 * binary search and blend the two keys around it.
 */
#include "platform/tween/Curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace hf {

Curve::Curve(std::vector<Keyframe> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    auto bad = [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); };
    auto dropped = std::erase_if(keys_, bad);
    if (dropped > 0)
        Log::Info("Curve: dropped " + std::to_string(dropped) +
                  " keyframe(s) with a non-finite time or value");
    // Evaluate's binary search relies on this order. Non-finite times must be gone first, because
    // a NaN breaks the strict ordering a sort needs.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear01() {
    return Curve({{0, 0}, {1, 1}}, Interpolation::Linear);
}
Curve Curve::EaseInOut01() {
    return Curve({{0, 0}, {1, 1}}, Interpolation::Smooth);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after `time`; keys_ has one before it because of the checks above.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // Here a.time <= time < b.time, so h is above zero even with equal times: for keys at 0, 1, 1
    // and 2, time 1 picks the second key at 1.
    size_t i1 = static_cast<size_t>(hi - keys_.begin()), i0 = i1 - 1;
    const Keyframe& a = keys_[i0];
    const Keyframe& b = keys_[i1];
    float h = b.time - a.time;
    float u = (time - a.time) / h;
    if (interpolation_ == Interpolation::Linear) return a.value + (b.value - a.value) * u;

    auto slope = [&](size_t i) -> float {
        // An inner key at (1, 3) between (0, 0) and (2, 4) gets slope (4 - 0) / 2 = 2.
        if (i == 0 || i + 1 >= keys_.size()) return 0;
        float dt = keys_[i + 1].time - keys_[i - 1].time;
        return dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
    };
    float u2 = u * u, u3 = u2 * u;
    // Slopes are per unit of time but u runs over 0..1, hence the factor h on both slope terms.
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * h * slope(i0) + h01 * b.value + h11 * h * slope(i1);
}

}  // namespace hf
