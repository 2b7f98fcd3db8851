#pragma once
// The world of the village scene, built from the village plan (assets/data/villages.json): the
// villages side by side, each on its own ground with its structures' blocks waiting to land, the
// builder that lays them, and the camera with its three views: "Main" (the village looked at),
// "Construction" (closer, while building) and "Focus" (the structure being built, while the build
// control is held).
#include <vector>

#include "platform/core/GameObject.h"

class Builder;

namespace content {

class VillagePlan;

struct VillageWorld {
    Builder* builder = nullptr;
    /// Camera anchor of each village, in building order.
    std::vector<hf::GameObject*> anchors;
};

/// World units between the centres of two neighbouring villages.
inline constexpr float kVillageSpacing = 26;

VillageWorld BuildVillageWorld(const VillagePlan& plan);

}  // namespace content
