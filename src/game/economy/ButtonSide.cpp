/*
 * Turns a click into a request to the UI manager to activate one screen by its name.
 */
#include "game/economy/ButtonSide.h"

#include "game/framework/UIManager.h"

void ButtonSide::OnClick() { ZarnokGame::UISystem::UIManager::Instance().ActivateWithName(kScreen); }
