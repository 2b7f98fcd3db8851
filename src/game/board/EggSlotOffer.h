#pragma once
// What the slot manager expects of the rewarded egg-slot offer (the countdown overlay made from its
// RewardedEggSlotTemplate): StartOffer begins the offer on a slot that already holds a free egg,
// with the slot locked and the egg's collider disabled. The offer must end in one of two ways:
//   video watched - unlock the slot and enable the egg's collider (the player keeps the egg);
//   video failed or time over - unlock the slot, destroy the egg and clear the slot.
class Placeable;
class Slot;

class EggSlotOffer {
public:
    virtual ~EggSlotOffer() = default;
    virtual void StartOffer(Slot& slot) = 0;

    /// The egg carries a running offer (its overlay is a child of the egg until the offer ends).
    /// Such an egg is not the player's until the video is watched, so the board saves its slot as
    /// empty: leaving the scene or quitting mid-offer must not turn it into a free egg.
    static bool IsOffered(const Placeable& egg);
};
