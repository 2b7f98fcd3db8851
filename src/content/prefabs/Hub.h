#pragma once
// The splash's title card (the village has its own prefabs, VillageWorld and VillageHud; the level
// map is built by its scene).
namespace content {

/// The title card of the splash screen.
void BuildSplashTitle();

}  // namespace content
