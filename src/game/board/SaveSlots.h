#pragma once
// Saves the whole board through the save service as {"slots":[...]}: for every slot of the slot
// manager, in its list order, the level of the egg in it, or -1 when it is empty or its egg is
// still on offer. Loading puts the saved egg back into every slot that is still empty, so the plain
// merge slots keep their eggs as the spawner slots do; a record that does not parse is logged and
// ignored.
#include "game/board/SlotsData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SaveService.h"

class SlotManager;
class SlotSpawnSetting;

class SaveSlots : public hf::Component, public hf::Saveable {
public:
    hf::Ref<SlotManager> manager;
    /// The eggs by level (an egg's level is its index in the list).
    const SlotSpawnSetting* eggs = nullptr;
    /// The last record built by OnSave or read by OnLoad.
    SlotsData data;

    bool OnSaveCondition() override { return true; }
    std::string OnSave() override;
    bool OnLoad(const std::string& record) override;

private:
    void Restore();
};
