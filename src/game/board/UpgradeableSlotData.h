#pragma once
// The saved record of one upgradeable slot: {"level":2,"activeEgg":3}, members in that order.
#include <optional>
#include <string>
#include <string_view>

struct UpgradeableSlotData {
    /// The highest slot level a record may hold; a record above it is damaged.
    static constexpr int kMaxLevel = 1000;
    /// Slot level of the merge slot; 0 or less: not bought.
    int level = 0;
    /// Placeable level of the egg in the slot, or -1 when it is empty.
    int activeEgg = -1;

    std::string ToJson() const;
    /// nullopt (and `error` set) unless the text is a JSON object whose "level" and "activeEgg"
    /// are both 32-bit integers. Other members are ignored.
    static std::optional<UpgradeableSlotData> FromJson(std::string_view text, std::string* error);

    friend bool operator==(const UpgradeableSlotData&, const UpgradeableSlotData&) = default;
};
