#pragma once
// The scene's one connectivity guard ("OfflinePanel" with its "OfflineRestart" button, over every
// screen), watching only while a screen that needs the network is open: mark such a screen with
// NeedsNetwork. Battles and the village play on offline.
namespace hf {
class GameObject;
}
class WifiMonitor;

namespace content {

/// The guard of the scene being built, made on first use.
WifiMonitor* SceneConnectivityGuard();
/// While `screen` is active the guard watches.
void NeedsNetwork(hf::GameObject* screen);

}  // namespace content
