#pragma once
// The entry to the board's slot-upgrade mode: covered by its disabled overlay while no bought
// slot's next upgrade is affordable. It looks again at the end of a frame in which the money
// changed, since a slot raises its level only after charging for it.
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
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool recheck_ = false;
};
