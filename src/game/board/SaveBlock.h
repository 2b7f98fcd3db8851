#pragma once
// Saves whether a socket block was bought: "True" while its object is shown, "False" once bought.
// A "False" record (any letter case) activates the block 0.25 s of real time after loading, so
// that the block has locked its slots at its start first. Other text is logged and ignored.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SaveService.h"
#include "platform/tween/Tween.h"

class SocketBlock;

class SaveBlock : public hf::Component, public hf::Saveable {
public:
    static constexpr float kRestoreDelay = 0.25f;

    hf::Ref<SocketBlock> block;

    bool OnSaveCondition() override { return true; }
    std::string OnSave() override;
    bool OnLoad(const std::string& data) override;
    void OnDestroy() override;

private:
    hf::Tween restore_;
};
