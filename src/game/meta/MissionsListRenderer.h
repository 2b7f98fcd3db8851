#pragma once
// The mission list: row i always shows the i-th open mission; a claimed mission drops out and the
// ones below move up. Refreshes on "MissionProgress" and after every claim while enabled.
#include <vector>

#include "game/meta/MissionRenderer.h"
#include "platform/core/Component.h"

class MissionsListRenderer : public hf::Component {
public:
    std::vector<hf::Ref<MissionRenderer>> missionRenderers;

    /// Seconds after a claim's re-render during which no claim button takes a tap.
    static constexpr float kSettleSeconds = 0.4f;

    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderAfterClaim();
    void SetClaimsInteractable(bool interactable);

    struct Connection {
        hf::Ref<MissionRenderer> row;
        int id;
    };
    std::vector<Connection> connections_;
};
