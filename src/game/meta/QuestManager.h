#pragma once
// The quest chain: one active quest at a time, advanced by trigger words reported by play. A quest
// that reaches its goal raises "QuestCompleted" and waits, complete, until the player claims it
// (the claim offer of RV_MoneyPanel), which pays and moves the chain on with NextQuest; after the
// last quest the chain starts over with every quest's progress cleared.
//
// Preference keys: "Quest_<i>" (float progress of quest i, absent = 0), "CurrentQuestIndex" (the
// active index) and "QuestMultiplierFrequency" (quests completed by keyed reports).
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/SingletonComponent.h"
#include "game/meta/MissionTrigger.h"
#include "game/meta/Quest.h"

class QuestManager final : public ZarnokGame::Singleton::SingletonComponent<QuestManager> {
public:
    /// The chain, in order; set by content.
    std::vector<Quest*> activeQuests;
    int currentActiveIndex = 0;

    /// The active quest, or nullptr when the chain is empty.
    Quest* ActiveQuest() const;

    /// Advances the active quest by 1 whatever its key; a quest reaching its goal raises
    /// "QuestCompleted" and the next quest starts at once (nothing is paid on this path).
    void Progress();
    /// Advances the active quest by `amount` when its key is `trigger`'s word and it is not
    /// complete yet; reaching the goal raises "QuestCompleted" and leaves the quest waiting for its
    /// claim.
    void Progress(MissionTrigger trigger, float amount);
    /// Makes the next quest active (wrapping to the first with all progress cleared) and raises
    /// "QuestStarted".
    void NextQuest();
    /// Whether the active quest carries `tag` (exact).
    bool CheckTag(std::string_view tag) const;
    /// The active quest is complete and not yet claimed.
    bool HasClaimableQuest() const;

    static std::string ProgressKey(int index) { return "Quest_" + std::to_string(index); }

protected:
    void ChildInit() override;

private:
    void Store(int index) const;
};
