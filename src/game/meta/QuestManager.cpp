/*
 * Moves the quest chain along and mirrors each step into SaveData, so that a restart resumes at
 * the same quest and amount. ChildInit loads progress and index; both Progress overloads act on
 * ActiveQuest, raise an event and Store the amount; NextQuest moves the index. The keyed overload
 * leaves a completed quest active, while the plain one calls NextQuest itself.
 */
#include "game/meta/QuestManager.h"

#include <algorithm>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"

using ZarnokGame::EventSystem::EventManager;

void QuestManager::ChildInit() {
    for (int i = 0; i < int(activeQuests.size()); ++i) {
        const std::string key = ProgressKey(i);
        // An absent key writes 0 over whatever the asset object held.
        activeQuests[size_t(i)]->current = SaveData::HasKey(key) ? SaveData::GetFloat(key) : 0.0f;
    }
    currentActiveIndex = SaveData::CurrentQuestIndex();
    if (!activeQuests.empty() && (currentActiveIndex < 0 || currentActiveIndex >= int(activeQuests.size()))) {
        // Only a list shortened between versions gets here: start the chain over.
        hf::Log::Info("QuestManager: stored \"CurrentQuestIndex\" " + std::to_string(currentActiveIndex) +
                      " is outside the " + std::to_string(activeQuests.size()) + " quests; starting at 0.");
        // Corrected in memory; the stored index changes at the next NextQuest.
        currentActiveIndex = 0;
    }
}

Quest* QuestManager::ActiveQuest() const {
    // Also covers an empty list, for which ChildInit leaves the stored index as it is.
    if (currentActiveIndex < 0 || currentActiveIndex >= int(activeQuests.size())) return nullptr;
    return activeQuests[size_t(currentActiveIndex)];
}

void QuestManager::Store(int index) const {
    SaveData::SetFloat(ProgressKey(index), activeQuests[size_t(index)]->current);
}

void QuestManager::Progress() {
    Quest* quest = ActiveQuest();
    if (!quest) return;
    if (quest->Increase(1)) {
        EventManager::TriggerEvent(Events::QuestCompleted, quest);
        Store(currentActiveIndex);
        NextQuest();
        return;
    }
    EventManager::TriggerEvent(Events::QuestProgress, quest);
    Store(currentActiveIndex);
}

void QuestManager::Progress(MissionTrigger trigger, float amount) {
    Quest* quest = ActiveQuest();
    if (!quest || quest->key != trigger.word()) return;
    if (quest->IsComplete()) return;  // waits for its claim; late reports cannot complete it twice
    // With goal 10 and current 8, an amount of 5 stores 13 and completes the quest; the surplus is
    // not carried to the next one.
    if (quest->Increase(amount)) {
        EventManager::TriggerEvent(Events::QuestCompleted, quest);
        Store(currentActiveIndex);
        SaveData::SetQuestMultiplierFrequency(SaveData::QuestMultiplierFrequency() + 1);
        return;
    }
    EventManager::TriggerEvent(Events::QuestProgress, quest);
    Store(currentActiveIndex);
}

void QuestManager::NextQuest() {
    if (activeQuests.empty()) return;
    ++currentActiveIndex;
    if (currentActiveIndex >= int(activeQuests.size())) {
        currentActiveIndex = 0;
        // After the last of three quests the index goes 2, 3, 0. Each amount is cleared and
        // stored, or the first quest would start out complete.
        for (int i = 0; i < int(activeQuests.size()); ++i) {
            activeQuests[size_t(i)]->current = 0;
            Store(i);
        }
    }
    SaveData::SetCurrentQuestIndex(currentActiveIndex);
    EventManager::TriggerEvent(Events::QuestStarted, ActiveQuest());
}

bool QuestManager::CheckTag(std::string_view tag) const {
    const Quest* quest = ActiveQuest();
    return quest && std::find(quest->tags.begin(), quest->tags.end(), tag) != quest->tags.end();
}

bool QuestManager::HasClaimableQuest() const {
    const Quest* quest = ActiveQuest();
    return quest && quest->IsComplete();
}
