/*
 * Subscribes to the battle's start while enabled; the same receiver and method must be given to
 * unsubscribe.
 */
#include "game/framework/GameManager.h"

#include "game/framework/EventManager.h"

using ZarnokGame::EventSystem::EventManager;

void GameManager::OnEnable() {
    EventManager::StartListening(Events::OnGameStarted, this, &GameManager::OnGameStarted);
}
void GameManager::OnDisable() {
    EventManager::StopListening(Events::OnGameStarted, this, &GameManager::OnGameStarted);
}
