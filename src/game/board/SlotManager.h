#pragma once
// Knows every slot of the scene, finds a free one for rewards, holds the container of merge
// results, and places the rewarded egg-slot offer that a merge can trigger.
#include <vector>

#include "game/framework/SingletonComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

class Slot;

class SlotManager final : public ZarnokGame::Singleton::SingletonComponent<SlotManager> {
public:
    /// Container under which merge results are created.
    hf::Ref<hf::GameObject> parent;
    /// Template of the rewarded egg-slot offer; its object (or a child) has a component that
    /// implements EggSlotOffer. nullptr: no such offer is placed.
    const hf::Prefab* RewardedEggSlotTemplate = nullptr;
    /// Every Slot of the loaded scenes, active or not, in creation order; collected at Start.
    std::vector<hf::Ref<Slot>> slots;

    /// The first slot of `slots` that is empty, unlocked, and active and enabled; or nullptr.
    Slot* GetAvailableSlot() const;
    /// Puts a random free egg in the first available slot that sells eggs, locks the slot and
    /// starts the rewarded egg-slot offer on it. Nothing when there is no such slot.
    void SpawnRewardedEggSlot();
    /// Collects `slots` again (Start does it once).
    void CollectSlots();

    void Start() override;
};
