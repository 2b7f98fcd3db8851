/*
 * Writes the board record as compact JSON and reads it back strictly: one bad entry rejects the
 * whole text, so callers never get a partial list.
 */
#include "game/board/SlotsData.h"

#include "game/board/BoardSupport.h"
#include "platform/core/Json.h"

std::string SlotsData::ToJson() const {
    std::string out = "{\"slots\":[";
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(slots[i]);
    }
    return out + "]}";
}

std::optional<SlotsData> SlotsData::FromJson(std::string_view text, std::string* error) {
    auto json = hf::ParseJson(text, "record", error);
    if (!json) return std::nullopt;
    auto fail = [&](const char* why) -> std::optional<SlotsData> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!json->is_object()) return fail("not a JSON object");
    // Other keys are ignored, and an empty array is valid and yields a record without slots.
    auto it = json->find("slots");
    if (it == json->end() || !it->is_array()) return fail("\"slots\" is missing or not an array");
    SlotsData data;
    for (const hf::Json& v : *it) {
        auto n = board::AsInt32(v);
        if (!n) return fail("\"slots\" holds a value that is not a 32-bit integer");
        data.slots.push_back(*n);
    }
    return data;
}
