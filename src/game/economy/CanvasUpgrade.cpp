/*
 * Slides the button row to kHiddenY or back to y = 0 as move and stop events arrive while enabled.
 * Both directions share one tween handle, so a new slide replaces the running one.
 */
#include "game/economy/CanvasUpgrade.h"

#include "game/framework/EventManager.h"
#include "platform/tween/TransformTweens.h"

using ZarnokGame::EventSystem::EventManager;

void CanvasUpgrade::OnEnable() {
    EventManager::StartListening(Events::OnMove, this, &CanvasUpgrade::OnMove);
    EventManager::StartListening(Events::OnStop, this, &CanvasUpgrade::OnStop);
}

void CanvasUpgrade::OnDisable() {
    EventManager::StopListening(Events::OnMove, this, &CanvasUpgrade::OnMove);
    EventManager::StopListening(Events::OnStop, this, &CanvasUpgrade::OnStop);
}

void CanvasUpgrade::OnDestroy() { tween_.Kill(); }

void CanvasUpgrade::OnMove() { MoveTo(kHiddenY); }
void CanvasUpgrade::OnStop() { MoveTo(0); }

void CanvasUpgrade::MoveTo(float y) {
    hf::GameObject* row = buttonParents.get();
    if (!row) return;
    tween_.Kill();
    // Read after the kill, so a reversed slide keeps the row's current x and z.
    hf::Vec3 p = row->transform().position();
    tween_ = hf::MoveTo(row->transform(), {p.x, y, p.z}, kMoveTime);
}
