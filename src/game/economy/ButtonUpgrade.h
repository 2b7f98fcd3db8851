#pragma once
// The entry to the board's slot-upgrade mode: covered by its disabled overlay while no slot's next
// upgrade is affordable.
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
    void OnDisable() override;
};
