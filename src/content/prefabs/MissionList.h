#pragma once
// Missions in a scene: the mission manager playing the missions of assets/data/missions.json, and
// (for scenes the player browses) the missions button with its alert dot and the list screen.

namespace content {

/// The mission manager alone (scenes where play reports progress but nothing shows the list).
void BuildMissions();
/// The manager, the missions button at the left under the money counter, and the list screen it
/// opens: three rows with progress bars and claim buttons.
void BuildMissionList();

}  // namespace content
