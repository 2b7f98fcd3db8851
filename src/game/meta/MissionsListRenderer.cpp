#include "game/meta/MissionsListRenderer.h"

#include "game/framework/EventManager.h"
#include "game/meta/MissionManager.h"

using ZarnokGame::EventSystem::EventManager;

void MissionsListRenderer::OnEnable() {
    for (auto& row : missionRenderers)
        if (row) connections_.push_back({row, row->OnClaimed.Connect([this] { Render(); })});
    Render();
    EventManager::StartListening("MissionProgress", this, &MissionsListRenderer::Render);
}

void MissionsListRenderer::OnDisable() {
    for (auto& c : connections_)
        if (c.row) c.row->OnClaimed.Disconnect(c.id);
    connections_.clear();
    EventManager::StopListening("MissionProgress", this, &MissionsListRenderer::Render);
}

void MissionsListRenderer::Render() {
    auto& manager = MissionManager::Instance();
    for (size_t i = 0; i < missionRenderers.size(); ++i) {
        MissionRenderer* row = missionRenderers[i].get();
        if (!row) continue;
        row->data = manager.GetActiveMission(int(i));
        row->Render();
    }
}
