#pragma once
// The remote configuration service: integer and text values by key. Values are fixed once the game
// runs; an absent key answers the caller's fallback without a log line.
#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// The value as a 32-bit integer. A value that is not a whole number in range answers
    /// `fallback` (logged once per key).
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    /// The value as text (an integer value as its decimal text).
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
};

}  // namespace hf
