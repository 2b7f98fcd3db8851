// The player's remote-configuration file, read over the shipped defaults, then every value read back.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/JsonRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hf::Log::SetStderr(false);
    const auto file = fuzz::Folder() / "remote_config.json";
    fuzz::Write(file, data, size);
    hf::JsonRemoteConfig config(hf::AssetsDir() / "remote_config.json", file);
    for (const char* key : {"TimedISCooldown", "IS_FirstLevel", "EnemySpawnRate", "SpeedBoostAffectsEnemy"}) {
        (void)config.GetInt(key, 1);
        (void)config.GetString(key, "");
    }
    return 0;
}
