/*
 * Keeps preferences in an ordered map of variants. The typed getters go through Find and the
 * setters through Put, so the rules on type and replacement sit in those two.
 */
#include "platform/storage/MemoryPreferenceStore.h"

namespace hf {

// Returns null both for an absent key and for a value of another type; an int is not converted to
// a float. The pointer refers into values_, so use it before the entry changes.
template <typename T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// True for a value of any type, so GetInt may still return its fallback.
bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int32_t MemoryPreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    const auto* v = Find<int32_t>(key);
    return v ? *v : fallback;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

// Looking up by view builds a std::string only for a new key.
void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

}  // namespace hf
