#pragma once
// The preference store kept in memory only: for tests, and as the read cache of the on-disk store.
#include <map>
#include <string>
#include <variant>

#include "platform/storage/PreferenceStore.h"

namespace hf {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    /// Nothing to make durable.
    void Save() override {}

    size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int32_t, float, std::string>;
    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace hf
