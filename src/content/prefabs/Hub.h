#pragma once
// The scenes around the battles: the splash's title card and the road of the level map (the
// village has its own prefabs, VillageWorld and VillageHud).
namespace content {

/// The title card of the splash screen.
void BuildSplashTitle();

/// The level map: camera, a road of level markers with the current level's marked, and the route
/// on to the current level's battle shortly after the map opens.
void BuildLevelMapRoad();

}  // namespace content
