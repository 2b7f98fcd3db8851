/*
 * Keeps the alert in step with the quest manager. Both quest events lead to the same Refresh,
 * which asks the manager again instead of using the quest it was sent.
 */
#include "game/meta/ButtonQuests.h"

#include "game/framework/EventManager.h"
#include "game/meta/QuestManager.h"
#include "platform/core/GameObject.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonQuests::Refresh() {
    if (hf::GameObject* a = alert.get()) a->SetActive(QuestManager::Instance().HasClaimableQuest());
}

void ButtonQuests::OnEnable() {
    EventManager::StartListening(Events::QuestCompleted, this, &ButtonQuests::OnQuest);
    EventManager::StartListening(Events::QuestStarted, this, &ButtonQuests::OnQuest);
    // Catches up on quests that changed while the button was disabled and not listening.
    Refresh();
}

void ButtonQuests::OnDisable() {
    EventManager::StopListening(Events::QuestCompleted, this, &ButtonQuests::OnQuest);
    EventManager::StopListening(Events::QuestStarted, this, &ButtonQuests::OnQuest);
}
