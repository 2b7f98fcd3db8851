#pragma once
// The key-value preference store: string keys mapped to a 32-bit int, a 32-bit float or a string.
// A key holds one value of one type; writing another type replaces it. Getters of a key that is
// absent or holds another type return the fallback. Keys are any byte string, the empty one included.
// Getters see every setter and DeleteKey at once; a backend that persists has also made the change
// survive the process being killed by the time the call returns.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace hf {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Makes every write so far durable (called at pause and quit, and by the few places that ask).
    virtual void Save() = 0;
};

}  // namespace hf
