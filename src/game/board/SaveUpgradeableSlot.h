#pragma once
// Saves one upgradeable slot through the save service as {"level":L,"activeEgg":E}: the merge
// slot's level and the level of the egg lying in it (-1: empty, or an egg still on offer). Loading restores the bought or
// locked view and gives the saved egg for free; a record that does not parse is logged and ignored.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SaveService.h"

class UpgradeableSlot;

class SaveUpgradeableSlot : public hf::Component, public hf::Saveable {
public:
    hf::Ref<UpgradeableSlot> slot;

    bool OnSaveCondition() override { return true; }
    std::string OnSave() override;
    bool OnLoad(const std::string& data) override;
};
