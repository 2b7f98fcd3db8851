#include "game/board/SaveSlots.h"

#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "platform/core/Log.h"

std::string SaveSlots::OnSave() {
    data = SlotsData{};
    if (SlotManager* m = manager.get())
        for (auto& ref : m->slots) {
            Slot* s = ref.get();
            Placeable* egg = s ? s->active.get() : nullptr;
            data.slots.push_back(egg ? egg->level : -1);
        }
    return data.ToJson();
}

bool SaveSlots::OnLoad(const std::string& record) {
    std::string error;
    auto parsed = SlotsData::FromJson(record, &error);
    if (!parsed) {
        hf::Log::Info("SaveSlots " + hf::SaveService::IdOf(*this) + ": damaged record (" + error + "); ignored.");
        return false;
    }
    data = std::move(*parsed);
    return true;
}
