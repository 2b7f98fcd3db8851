/*
 * Polls the device in Update and answers a lost connection with a paused game and a panel.
 * panelOpen_ then holds the polling back until OnRestartClicked.
 */
#include "game/ui/WifiMonitor.h"
#include "game/framework/Platform.h"

#include "game/framework/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/tween/Tween.h"

void WifiMonitor::SetTimeScales(float scale) {
    engine().time().timeScale = scale;
    engine().tweens().SetTimeScale(scale);
}

void WifiMonitor::Update() {
    if (panelOpen_) return;
    const hf::DeviceInfo* device = Platform::Device();
    // Without a device service the game counts as connected.
    if (!device || device->internetReachable()) return;
    hf::Log::Info("No internet connection.");
    SetTimeScales(0);
    if (hf::GameObject* panel = wifiPanel.get()) panel->SetActive(true);
    panelOpen_ = true;
}

void WifiMonitor::OnRestartClicked() {
    // The scales belong to the engine, not to the scene, so they are set back before the first
    // scene opens.
    SetTimeScales(1);
    if (hf::GameObject* panel = wifiPanel.get()) panel->SetActive(false);
    panelOpen_ = false;
    // Watching on until the reload would pause the game again on this very frame, for good.
    SetEnabled(false);
    ZarnokGame::LevelSystem::LevelManager::Instance().OpenBuildIndex(0);
}
