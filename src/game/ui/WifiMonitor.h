#pragma once
// The connectivity guard: the first frame the device reports no internet, it logs, pauses game
// time and every tween, and shows wifiPanel; nothing more happens until the player restarts from
// the panel, which resumes time and reloads the first scene of the build list.
#include "game/framework/SingletonComponent.h"
#include "platform/core/GameObject.h"

class WifiMonitor final : public ZarnokGame::Singleton::SingletonComponent<WifiMonitor> {
public:
    hf::Ref<hf::GameObject> wifiPanel;

    bool panelOpen() const { return panelOpen_; }
    /// The panel's restart button.
    void OnRestartClicked();

    void Update() override;

private:
    void SetTimeScales(float scale);
    bool panelOpen_ = false;
};
