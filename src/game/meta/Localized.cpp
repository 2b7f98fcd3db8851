/*
 * Chooses between English and Turkish wording by the platform's language check, with English
 * standing in for an empty Turkish text.
 */
#include "game/meta/Localized.h"
#include "game/framework/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"

bool DeviceIsTurkish() {
    return Platform::IsTurkish();
}

// The result refers to one of the arguments, so a temporary passed in lasts only until the calling
// expression ends.
const std::string& Localized(const std::string& en, const std::string& tr) {
    return DeviceIsTurkish() && !tr.empty() ? tr : en;
}

const char* Localized(const char* en, const char* tr) { return DeviceIsTurkish() && tr && *tr ? tr : en; }
