#pragma once
// The rewarded egg slot: a countdown overlay on a bonus egg that a merge placed in a locked slot.
// Watching the "RV_SlotEggOffer" video keeps the egg (it becomes draggable and the slot unlocks);
// a failed video, or the countdown running out, removes the egg and frees the slot. Either way
// the overlay goes. Tapping the overlay asks for the video.
#include "game/ads/RV.h"
#include "game/board/EggSlotOffer.h"
#include "platform/tween/Tween.h"

class HealthBar;
class Slot;

class RV_EggSlot : public RV, public EggSlotOffer {
public:
    static constexpr const char* kPlacement = "RV_SlotEggOffer";

    /// Seconds the offer stays.
    float offerTime = 6;
    /// The countdown ring (value from 1 down to 0).
    hf::Ref<HealthBar> healthBar;
    hf::Ref<Slot> slot;
    hf::Tween tween;

    void StartOffer(Slot& target) override;
    /// The overlay's tap: requests the video when one is ready.
    void OnClick() override;

    bool WaitingForVideo() const { return waiting_; }

private:
    void End(bool keepEgg);
    bool waiting_ = false;
    bool ended_ = false;
};
