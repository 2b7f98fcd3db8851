#pragma once
// The menu button of the quests: its alert dot shows while a completed quest waits for its claim.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Quest;

class ButtonQuests : public hf::Component {
public:
    hf::Ref<hf::GameObject> alert;

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuest(Quest*) { Refresh(); }
};
