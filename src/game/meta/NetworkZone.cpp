#include "game/meta/NetworkZone.h"

#include "game/ui/WifiMonitor.h"

void NetworkZone::Start() {
    started_ = true;
    OnEnable();
}

void NetworkZone::OnEnable() {
    if (!started_) return;
    if (WifiMonitor* g = guard.get()) g->SetEnabled(true);
}

void NetworkZone::OnDisable() {
    // An open panel stays until the player restarts from it.
    if (WifiMonitor* g = guard.get(); g && !g->panelOpen()) g->SetEnabled(false);
}
