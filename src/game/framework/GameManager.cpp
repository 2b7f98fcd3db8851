/*
 * Listens for "OnGameStarted" while enabled; the flag it raises is static, so it outlives the
 * component.
 */
#include "game/framework/GameManager.h"

#include "game/framework/EventManager.h"

using ZarnokGame::EventSystem::EventManager;

void GameManager::OnEnable() { EventManager::StartListening("OnGameStarted", this, &GameManager::OnGameStarted); }
void GameManager::OnDisable() { EventManager::StopListening("OnGameStarted", this, &GameManager::OnGameStarted); }
