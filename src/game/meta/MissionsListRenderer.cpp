#include "game/meta/MissionsListRenderer.h"

#include "game/framework/EventManager.h"
#include "game/meta/MissionManager.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

using ZarnokGame::EventSystem::EventManager;

void MissionsListRenderer::OnEnable() {
    for (auto& row : missionRenderers)
        if (row) connections_.push_back({row, row->OnClaimed.Connect([this] { RenderAfterClaim(); })});
    Render();
    EventManager::StartListening(Events::MissionProgress, this, &MissionsListRenderer::Render);
}

void MissionsListRenderer::OnDisable() {
    for (auto& c : connections_)
        if (c.row) c.row->OnClaimed.Disconnect(c.id);
    connections_.clear();
    EventManager::StopListening(Events::MissionProgress, this, &MissionsListRenderer::Render);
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

void MissionsListRenderer::RenderAfterClaim() {
    Render();
    // The rows below the claimed one have just moved up: a tap already on its way would land on
    // another mission's claim, so the claims wait until the list has settled.
    SetClaimsInteractable(false);
    engine().tweens().DelayedCall(kSettleSeconds, [this] { SetClaimsInteractable(true); }, true).SetLink(handle());
}

void MissionsListRenderer::SetClaimsInteractable(bool interactable) {
    for (auto& row : missionRenderers)
        if (row && row->claimButton) row->claimButton->interactable = interactable;
}
