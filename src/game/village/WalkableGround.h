#pragma once
// The ground villagers may walk on: a union of rectangles on the ground plane (world x and z),
// with the nearest walkable point to any position. Stands in for a navigation mesh.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class WalkableGround : public hf::Component {
public:
    struct Area {
        hf::Vec2 min;  ///< world x, z
        hf::Vec2 max;
    };
    std::vector<Area> areas;

    /// The walkable point nearest to `position` (height kept), if one lies within `maxDistance`.
    std::optional<hf::Vec3> NearestPoint(hf::Vec3 position, float maxDistance) const;
};
