#pragma once
// The saved form of mission state: the preference-store text under "Missions" is
// {"missionSaves":[{"Key":...,"Progress":...,"Completed":...,"Claimed":...}, ...]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MissionSave {
    std::string Key;
    int Progress = 0;
    bool Completed = false;
    bool Claimed = false;
};

struct MissionManagerSave {
    /// Absent when the record had no list.
    std::optional<std::vector<MissionSave>> missionSaves;

    /// Compact JSON text, members in declaration order.
    std::string ToJson() const;
    /// Nothing (and `error` set, naming the position) when `text` is not JSON or not an object, or
    /// its list is not an array. Entries of the list that do not fit a MissionSave are left out and
    /// described in `skipped`; the others are kept.
    static std::optional<MissionManagerSave> FromJson(std::string_view text, std::string* error,
                                                      std::vector<std::string>* skipped = nullptr);
};
