#include "game/battle/Dragon.h"

#include "game/framework/EventManager.h"

using ZarnokGame::EventSystem::EventManager;

void Dragon::Start() { animator_ = gameObject().GetComponent<hf::Animator>(); }

void Dragon::OnEnable() {
    EventManager::StartListening(Events::OnEnemyBaseDestroyed, this, &Dragon::OnEnemyBaseDestroyed);
}

void Dragon::OnDisable() {
    EventManager::StopListening(Events::OnEnemyBaseDestroyed, this, &Dragon::OnEnemyBaseDestroyed);
}

void Dragon::OnEnemyBaseDestroyed() {
    // The base may fall before this object's first frame: find the animator now if need be.
    if (!animator_) animator_ = gameObject().GetComponent<hf::Animator>();
    if (hf::Animator* a = animator_.get()) a->SetTrigger("OnEnemyBaseDestroyed");
}
