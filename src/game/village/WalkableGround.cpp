/*
 * Clamps the position into each rectangle in turn and keeps the closest result within the limit.
 */
#include "game/village/WalkableGround.h"

#include <algorithm>
#include <cmath>

std::optional<hf::Vec3> WalkableGround::NearestPoint(hf::Vec3 position, float maxDistance) const {
    std::optional<hf::Vec3> best;
    float bestDistance = maxDistance;
    for (const Area& a : areas) {
        const hf::Vec3 p{std::clamp(position.x, a.min.x, a.max.x), position.y, std::clamp(position.z, a.min.y, a.max.y)};
        const float d = std::hypot(p.x - position.x, p.z - position.z);
        // A point exactly at maxDistance counts, and on a tie the later area wins.
        if (d <= bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}
