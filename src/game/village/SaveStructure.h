#pragma once
// Saves how many blocks of the Structure on the same object are placed, as a decimal integer
// (empty text without a structure). Loading an integer restores that many blocks; other text is
// logged and ignored. Records are handed over before any Start, so the builder sees them.
#include "platform/core/Component.h"
#include "platform/storage/SaveService.h"

class SaveStructure : public hf::Component, public hf::Saveable {
public:
    bool OnSaveCondition() override { return true; }
    std::string OnSave() override;
    bool OnLoad(const std::string& data) override;
};
