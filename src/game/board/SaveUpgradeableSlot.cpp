/*
 * Converts between JSON text and the slot's record; the slot itself builds the record in Save and
 * applies it in Load.
 */
#include "game/board/SaveUpgradeableSlot.h"

#include "game/board/UpgradeableSlot.h"
#include "platform/core/Log.h"

std::string SaveUpgradeableSlot::OnSave() {
    UpgradeableSlot* s = slot.get();
    // Without a slot, a default record is written.
    return (s ? s->Save() : UpgradeableSlotData{}).ToJson();
}

bool SaveUpgradeableSlot::OnLoad(const std::string& data) {
    std::string error;
    auto record = UpgradeableSlotData::FromJson(data, &error);
    if (!record) {
        hf::Log::Info("SaveUpgradeableSlot " + hf::SaveService::IdOf(*this) + ": damaged record (" + error +
                      "); the slot keeps the scene's defaults.");
        return false;
    }
    // A record that parses counts as loaded even when there is no slot to receive it.
    if (UpgradeableSlot* s = slot.get()) s->Load(*record);
    return true;
}
