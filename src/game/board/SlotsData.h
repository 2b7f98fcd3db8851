#pragma once
// The saved record of the whole board: {"slots":[1,2,-1,-1]}, for every slot of the slot manager
// in its list order, the Placeable level of the egg in it or -1 when it is empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SlotsData {
    std::vector<int> slots;

    std::string ToJson() const;
    /// nullopt (and `error` set) unless the text is a JSON object whose "slots" is an array of
    /// 32-bit integers.
    static std::optional<SlotsData> FromJson(std::string_view text, std::string* error);

    friend bool operator==(const SlotsData&, const SlotsData&) = default;
};
