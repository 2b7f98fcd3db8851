#pragma once
// Shared by the screen and camera descriptors: a configured name, or the object's name when the
// configured one is empty or only whitespace.
#include <string>
#include <string_view>

namespace ZarnokGame {

inline bool IsBlank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    return true;
}

inline std::string DescriptorName(const std::string& configured, const std::string& objectName) {
    return IsBlank(configured) ? objectName : configured;
}

}  // namespace ZarnokGame
