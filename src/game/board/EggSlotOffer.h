#pragma once
// What the slot manager expects of the rewarded egg-slot offer (the countdown overlay made from its
// RewardedEggSlotTemplate): StartOffer begins the offer on a slot that already holds a free egg,
// with the slot locked and the egg's collider disabled. The offer must end in one of two ways:
//   video watched - unlock the slot and enable the egg's collider (the player keeps the egg);
//   video failed or time over - unlock the slot, destroy the egg and clear the slot.
class Slot;

class EggSlotOffer {
public:
    virtual ~EggSlotOffer() = default;
    virtual void StartOffer(Slot& slot) = 0;
};
