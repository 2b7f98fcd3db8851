#pragma once
// The managers every playable scene needs: its own screen and camera managers (they collect the
// scene's screens and views when the scene has finished building, so call order in a builder does
// not matter), and, once per run, the audio, haptics and settings managers, which survive scene
// loads. The audio manager's clips come from the synthesised clip library.
namespace content {

void BuildScreenManagers();

}  // namespace content
