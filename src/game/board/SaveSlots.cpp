/*
 * Turns the board into a list of egg levels and back, matching levels to slots purely by position
 * in the manager's list. OnSave rebuilds the list from the occupants; OnLoad parses a record and
 * refills empty slots with pooled eggs. Saved eggs return to their own places only if the slots
 * are collected in the same order each time.
 */
#include "game/board/SaveSlots.h"

#include <algorithm>

#include "game/board/EggSlotOffer.h"
#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawnSetting.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

std::string SaveSlots::OnSave() {
    data = SlotsData{};
    if (SlotManager* m = manager.get())
        for (auto& ref : m->slots) {
            Slot* s = ref.get();
            Placeable* egg = s ? s->active.get() : nullptr;
            // A missing slot also adds -1, so the entries after it keep their index.
            data.slots.push_back(egg && !EggSlotOffer::IsOffered(*egg) ? egg->level : -1);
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
    Restore();
    return true;
}

void SaveSlots::Restore() {
    SlotManager* m = manager.get();
    if (!m || !eggs || eggs->spawnableObjects.empty()) return;
    // Loading comes before any Start, so the manager has not gathered its slots yet.
    m->CollectSlots();
    // With 12 saved levels and 10 slots only the first 10 are read; with fewer levels the
    // remaining slots are left alone.
    const size_t count = std::min(data.slots.size(), m->slots.size());
    for (size_t i = 0; i < count; ++i) {
        Slot* s = m->slots[i].get();
        if (!s || data.slots[i] < 0 || !s->IsAvailable()) continue;
        // A level past the list gives the last egg: level 9 with 6 entries becomes index 5.
        int index = std::min(data.slots[i], eggs->lastIndex());
        const hf::Prefab* prefab = eggs->spawnableObjects[size_t(index)].objectTemplate;
        if (!prefab) continue;
        hf::Transform& at = s->anchor();
        s->Fill(engine().pool().Get(*prefab, at.position(), hf::Quat::Identity(), &at));
    }
}
