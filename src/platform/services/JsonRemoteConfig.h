#pragma once
// Desktop remote configuration. Layers, later ones winning key by key:
//   1. the defaults file (assets/remote_config.json),
//   2. the player's override file (<data-dir>/remote_config.json; optional),
//   3. Set() calls (from --remote KEY=VALUE).
// A file is a JSON object of key -> integer, number, text or boolean (true/false read as 1/0).
// A file that cannot be read or parsed is logged with its path and position and contributes
// nothing; files are never written.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/services/RemoteConfig.h"

namespace hf {

struct RemoteOverride {
    std::string key;
    std::string value;
};

/// Parses the argument of --remote: "KEY=VALUE", KEY of letters, digits, '_', '.' or '-', VALUE any
/// text (empty allowed). On failure returns nullopt and sets `error` to a message quoting the text.
std::optional<RemoteOverride> ParseRemoteOverride(std::string_view text, std::string* error);

class JsonRemoteConfig final : public RemoteConfig {
public:
    JsonRemoteConfig() = default;
    /// Loads both files at once; an absent override file is normal and silent.
    JsonRemoteConfig(const std::filesystem::path& defaultsFile, const std::filesystem::path& overrideFile);

    /// Merges a file over the values so far. Returns false (and logs) when it cannot be used;
    /// `required` false makes a missing file silent.
    bool LoadFile(const std::filesystem::path& file, bool required);
    void Set(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

private:
    std::map<std::string, std::string, std::less<>> values_;
    mutable std::set<std::string, std::less<>> reportedNotInt_;
};

}  // namespace hf
