#pragma once
// The scenes around the battles: the splash's title card, the village's grounds and its way to the
// next battle, and the road of the level map.
namespace content {

/// The title card of the splash screen.
void BuildSplashTitle();

/// The village island: camera, grass, pond, paths, houses and trees.
void BuildVillageGrounds();
/// The level label and the map button ("MapButton"): closes the curtain, then opens the level map.
void BuildVillageMapButton();

/// The level map: camera, a road of level markers with the current level's marked, and the route
/// on to the current level's battle shortly after the map opens.
void BuildLevelMapRoad();

}  // namespace content
