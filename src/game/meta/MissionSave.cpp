/*
 * Converts the mission record to JSON text and back. Writing copies the fields as they are, while
 * reading checks the type of each one, and the range of Progress, before using it. A failure of
 * the text as a whole returns nothing with an error, whereas a bad list entry is only reported in
 * `skipped`, so one damaged mission does not cost the others their progress.
 */
#include "game/meta/MissionSave.h"

#include <cstdint>

#include "platform/core/Json.h"

std::string MissionManagerSave::ToJson() const {
    // Members in declaration order, as the saved form prescribes.
    using Ordered = nlohmann::ordered_json;
    // Created as an array so that an absent or empty list is written as [] rather than null.
    Ordered list = Ordered::array();
    if (missionSaves)
        for (const MissionSave& m : *missionSaves) {
            Ordered entry = Ordered::object();
            entry["Key"] = m.Key;
            entry["Progress"] = m.Progress;
            entry["Completed"] = m.Completed;
            entry["Claimed"] = m.Claimed;
            list.push_back(std::move(entry));
        }
    Ordered record = Ordered::object();
    record["missionSaves"] = std::move(list);
    return record.dump();
}

std::optional<MissionManagerSave> MissionManagerSave::FromJson(std::string_view text, std::string* error,
                                                               std::vector<std::string>* skipped) {
    auto json = hf::ParseJson(text, "\"Missions\"", error);
    if (!json) return std::nullopt;
    auto fail = [&](const std::string& why) -> std::optional<MissionManagerSave> {
        if (error) *error = "\"Missions\": " + why;
        return std::nullopt;
    };
    if (!json->is_object()) return fail("not a JSON object");
    MissionManagerSave save;
    auto list = json->find("missionSaves");
    // A missing or null list is accepted and leaves missionSaves unset, which callers can tell
    // from the present but empty list that [] gives.
    if (list == json->end() || list->is_null()) return save;
    if (!list->is_array()) return fail("missionSaves is not an array");
    save.missionSaves.emplace();
    for (size_t i = 0; i < list->size(); ++i) {
        const hf::Json& e = (*list)[i];
        const std::string at = "missionSaves[" + std::to_string(i) + "]";
        auto skip = [&](const std::string& why) {
            if (skipped) skipped->push_back(at + " " + why);
        };
        if (!e.is_object()) {
            skip("is not an object");
            continue;
        }
        auto key = e.find("Key");
        auto progress = e.find("Progress");
        auto completed = e.find("Completed");
        auto claimed = e.find("Claimed");
        // Key is the one required member, since an entry without it could not be matched to a
        // mission; the others keep their MissionSave defaults when missing.
        if (key == e.end() || !key->is_string()) {
            skip("has no text Key");
            continue;
        }
        // Unsigned first: a value above the signed range would read back negative.
        if (progress != e.end() &&
            !(progress->is_number_unsigned() ? progress->get<uint64_t>() <= uint64_t(INT32_MAX)
                                             : progress->is_number_integer() && progress->get<int64_t>() >= 0 &&
                                                   progress->get<int64_t>() <= INT32_MAX)) {
            // Reached for 3000000000, which is above 2147483647, for -1 and for 2.5; 0 and
            // 2147483647 themselves pass.
            skip("has a Progress that is not a whole number from 0 to " + std::to_string(INT32_MAX));
            continue;
        }
        if ((completed != e.end() && !completed->is_boolean()) ||
            (claimed != e.end() && !claimed->is_boolean())) {
            skip("has a Completed or Claimed that is not true or false");
            continue;
        }
        MissionSave m;
        m.Key = key->get<std::string>();
        // The range check above makes this narrowing lossless.
        if (progress != e.end()) m.Progress = int(progress->get<int64_t>());
        if (completed != e.end()) m.Completed = completed->get<bool>();
        if (claimed != e.end()) m.Claimed = claimed->get<bool>();
        save.missionSaves->push_back(std::move(m));
    }
    return save;
}
