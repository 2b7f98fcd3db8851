// Save records as the save service hands them back: board, upgradeable slot and missions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/SlotsData.h"
#include "game/board/UpgradeableSlotData.h"
#include "game/meta/MissionSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto slots = SlotsData::FromJson(text, &error)) (void)slots->ToJson();
    if (auto slot = UpgradeableSlotData::FromJson(text, &error)) (void)slot->ToJson();
    std::vector<std::string> skipped;
    if (auto missions = MissionManagerSave::FromJson(text, &error, &skipped)) (void)missions->ToJson();
    return 0;
}
