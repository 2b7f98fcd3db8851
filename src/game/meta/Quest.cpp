/*
 * Changes progress in memory; storing it and raising events is the caller's part.
 */
#include "game/meta/Quest.h"

#include "game/meta/Localized.h"

bool Quest::Increase(float amount) {
    current += amount;
    return goal <= current;
}

const std::string& Quest::Description() const {
    return Localized(description, descriptionTr);
}
