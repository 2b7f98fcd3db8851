/*
 * A press asks the screen manager to show the first screen named exactly "Book"; without one,
 * nothing happens.
 */
#include "game/meta/ButtonBook.h"

#include "game/framework/UIManager.h"

void ButtonBook::OnClick() { ZarnokGame::UISystem::UIManager::Instance().ActivateWithName("Book"); }
