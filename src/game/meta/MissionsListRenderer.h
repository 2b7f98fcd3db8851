#pragma once
// The mission list: row i always shows the i-th open mission; a claimed mission drops out and the
// ones below move up. Refreshes on "MissionProgress" and after every claim while enabled.
#include <vector>

#include "game/meta/MissionRenderer.h"
#include "platform/core/Component.h"

class MissionsListRenderer : public hf::Component {
public:
    std::vector<hf::Ref<MissionRenderer>> missionRenderers;

    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Connection {
        hf::Ref<MissionRenderer> row;
        int id;
    };
    std::vector<Connection> connections_;
};
