#pragma once
// The collection of hero cards. From its start until it is destroyed it listens to
// "OnCreatureSpawned" (raised for the player's creatures only) and opens, for good, every card of
// the released kind; cards recorded open in an earlier scene open at its start.
#include <string>
#include <vector>

#include "game/battle/HeroCard.h"
#include "platform/core/Component.h"

class CardBook : public hf::Component {
public:
    std::vector<hf::Ref<HeroCard>> cards;

    /// Opens and records every card whose upper-cased name equals the upper-cased `key`.
    void ActivateCard(const std::string& key);

    void Start() override;
    void OnDestroy() override;

private:
    void OnCreatureSpawned(const std::string& name);
    bool listening_ = false;
};
