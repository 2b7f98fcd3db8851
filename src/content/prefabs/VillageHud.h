#pragma once
// The screens of the village: the village screen ("VillageCanvas": level, the map, build and
// upgrade buttons, arrows to the neighbouring villages) and the construction screen
// ("ConstructionCanvas": progress, resource and the hold-to-build control), which take turns on
// "OnConstructionOpen" and "OnConstructionExit".
#include "platform/core/Math.h"

namespace content {

struct VillageWorld;

/// Free places on the village screen for the buttons other screens add (quests, daily spin, daily
/// reward, leaderboard, store, card book): three down each side, under the missions and settings
/// buttons, each 150 units square with room for a label under it. Use the anchor as the pivot too.
/// Right1 holds the card book's button.
enum class VillageSpot { Left1, Left2, Left3, Right1, Right2, Right3 };
struct VillageSpotRect {
    hf::Vec2 anchor;
    hf::Vec2 position;
    hf::Vec2 size;
};
VillageSpotRect VillageButtonSpot(VillageSpot spot);
inline constexpr const char* kVillageCanvas = "VillageCanvas";

void BuildVillageHud(const VillageWorld& world);

}  // namespace content
