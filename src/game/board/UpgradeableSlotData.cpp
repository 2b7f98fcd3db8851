/*
 * Converts a slot record to compact JSON text and back. Reading stops at the first problem, and a
 * record is handed out only after both members have passed the integer test and their range
 * checks, so a caller never receives a half-filled one.
 */
#include "game/board/UpgradeableSlotData.h"

#include "game/board/BoardSupport.h"
#include "platform/core/Json.h"

namespace {

// A missing member and a wrongly typed one fail alike; `out` is written only on success and
// `error` may be null.
bool ReadInt(const hf::Json& object, const char* member, int& out, std::string* error) {
    auto it = object.find(member);
    std::optional<int> v = it == object.end() ? std::nullopt : board::AsInt32(*it);
    if (!v) {
        if (error) *error = std::string("\"") + member + "\" is missing or not a 32-bit integer";
        return false;
    }
    out = *v;
    return true;
}

}  // namespace

std::string UpgradeableSlotData::ToJson() const {
    return "{\"level\":" + std::to_string(level) + ",\"activeEgg\":" + std::to_string(activeEgg) + "}";
}

std::optional<UpgradeableSlotData> UpgradeableSlotData::FromJson(std::string_view text, std::string* error) {
    auto json = hf::ParseJson(text, "record", error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    UpgradeableSlotData data;
    if (!ReadInt(*json, "level", data.level, error) || !ReadInt(*json, "activeEgg", data.activeEgg, error))
        return std::nullopt;
    // There is no lower bound because 0 or less means not bought; 1000 passes and 1001 is refused.
    if (data.level > kMaxLevel) {
        if (error) *error = "\"level\" " + std::to_string(data.level) + " is above " + std::to_string(kMaxLevel);
        return std::nullopt;
    }
    // -1 is the valid empty slot, so only -2 and below are refused.
    if (data.activeEgg < -1) {
        if (error) *error = "\"activeEgg\" " + std::to_string(data.activeEgg) + " is below -1";
        return std::nullopt;
    }
    return data;
}
