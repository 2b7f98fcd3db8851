/*
 * Holds settings as text by key, filled from two JSON files and changeable through Set. Load order
 * is precedence: the defaults come first, the override file replaces values with the same key, and
 * Set replaces either. The getters convert on demand and return the caller's fallback for a
 * missing key. ParseRemoteOverride only splits and checks a KEY=VALUE text; it stores nothing.
 */
#include "platform/services/JsonRemoteConfig.h"

#include <charconv>
#include <system_error>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace hf {
namespace {

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

// Booleans become "1" or "0" so that GetInt can read them. Null, arrays and objects have no text
// form here and give nullopt.
std::optional<std::string> ValueText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return std::string(v.get<bool>() ? "1" : "0");
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

}  // namespace

std::optional<RemoteOverride> ParseRemoteOverride(std::string_view text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<RemoteOverride> {
        if (error) *error = "--remote \"" + std::string(text) + "\": " + why;
        return std::nullopt;
    };
    // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". The value may be empty,
    // the key may not.
    auto eq = text.find('=');
    if (eq == std::string_view::npos) return fail("expected KEY=VALUE");
    std::string_view key = text.substr(0, eq);
    if (key.empty()) return fail("the key is empty");
    for (char c : key)
        if (!IsKeyChar(c)) return fail("a key has only letters, digits, '_', '.' and '-'");
    return RemoteOverride{std::string(key), std::string(text.substr(eq + 1))};
}

JsonRemoteConfig::JsonRemoteConfig(const std::filesystem::path& defaultsFile,
                                   const std::filesystem::path& overrideFile) {
    LoadFile(defaultsFile, true);
    LoadFile(overrideFile, false);
}

bool JsonRemoteConfig::LoadFile(const std::filesystem::path& file, bool required) {
    std::error_code ec;
    // A missing optional file is normal and passes without a log line. With `ec`, exists() reports
    // an error as false instead of throwing.
    if (!required && !std::filesystem::exists(file, ec)) return false;
    std::string error;
    auto json = LoadJsonFile(file, &error);
    if (!json) {
        Log::Info("RemoteConfig: " + error + "; the file's values are not used");
        return false;
    }
    if (!json->is_object()) {
        Log::Info("RemoteConfig: " + file.string() + ": expected an object of key-value pairs; the file's values "
                  "are not used");
        return false;
    }
    for (const auto& [key, value] : json->items()) {
        auto text = ValueText(value);
        if (!text) {
            Log::Info("RemoteConfig: " + file.string() + ": key \"" + key +
                      "\" needs a number, text or boolean; the key is skipped");
            // Only this key is skipped; a value loaded for it earlier stays in force.
            continue;
        }
        values_[key] = std::move(*text);
        // The key has a new value, so a bad one may be logged again.
        reportedNotInt_.erase(key);
    }
    return true;
}

void JsonRemoteConfig::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    if (auto it = reportedNotInt_.find(key); it != reportedNotInt_.end()) reportedNotInt_.erase(it);
}

bool JsonRemoteConfig::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t JsonRemoteConfig::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& text = it->second;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" is accepted, "2.5" stops at the dot, and "3000000000"
    // is out of range for 32 bits. The last two give the fallback.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return value;
    // insert() reports true only the first time, so reading a bad value every frame logs once
    // until the key is set or loaded again.
    if (reportedNotInt_.insert(std::string(key)).second)
        Log::Info("RemoteConfig: \"" + std::string(key) + "\" = \"" + text + "\" is not a whole number; using " +
                  std::to_string(fallback));
    return fallback;
}

std::string JsonRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

}  // namespace hf
