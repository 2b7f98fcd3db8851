#pragma once
// The entry to the board's slot-upgrade mode: covered by its disabled overlay while no bought
// slot's next upgrade is affordable. It looks when the money changes (a slot is bought or raised
// before its charge is announced) and once the slots have settled at the start.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class UpgradeableSlot;

class ButtonUpgrade : public hf::Component {
public:
    hf::Ref<hf::GameObject> disabledButton;
    std::vector<hf::Ref<UpgradeableSlot>> slots;

    void OnMoneyChanged(float money);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
