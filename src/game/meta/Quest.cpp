/*
 * Adds progress without capping it, picks the localized description, and names a quest for events,
 * using its key when the name is empty.
 */
#include "game/meta/Quest.h"

#include "game/framework/EventManager.h"
#include "game/meta/Localized.h"

bool Quest::Increase(float amount) {
    current += amount;
    return goal <= current;
}

const std::string& Quest::Description() const { return Localized(description, descriptionTr); }

namespace ZarnokGame::EventSystem {
std::string PayloadName(const Quest* quest) {
    if (!quest) return {};
    return quest->name.empty() ? quest->key : quest->name;
}
}  // namespace ZarnokGame::EventSystem
