#pragma once
// Sells eggs from its slot: a tap buys the egg of the slot's level (index level - 1 of the price
// list, the last entry beyond its end) when the money covers its price. Eggs also come for free:
// after a rewarded video, when a saved board is restored, or at random. Every path does nothing
// while the slot is occupied. Sits on the same object as its Slot.
//
// While the money is short of an empty slot's egg and a video is ready, the slot offers that egg
// for the video instead ("FREE" on its card, and a tap plays the video); never in the tutorial.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AudioManager;
class Slot;
class SlotSpawnSetting;
class UpgradeableSlot;

class SlotSpawner : public hf::Component {
public:
    SlotSpawnSetting* settings = nullptr;
    /// The upgradeable slot that owns this one, for its refusal feedback.
    hf::Ref<UpgradeableSlot> upgradeableSlot;
    /// The Slot on the same object; found when the spawner is created (or first used) unless set.
    hf::Ref<Slot> slot;

    /// Buys the slot's egg: charges the price, places the egg, reports "Spawn" progress and asks
    /// for the random-egg offer; refuses with the owner's feedback when the money is short.
    void Spawn();
    /// Shows the rewarded video "RV_SpawnForFree"; success gives the slot's own egg for free.
    void OnRewardedClicked();
    void OnRewarded(bool success);
    void NotEnoughMoney();
    /// What a tap on the slot does: the video while the egg is offered for one, else Spawn().
    void Tap();
    /// True while the slot offers its egg for a video (see above).
    bool OffersFreeEgg() const { return offersFreeEgg_; }
    /// Gives the egg at `levelToSpawn` (clamped to the list's end); negative: the slot's own egg.
    void SpawnFree(int levelToSpawn);
    /// Gives a uniformly random egg of the list.
    void SpawnRandomFree();
    /// Price of entry min(level, last index); callers pass slot level - 1. 0 for an empty list.
    float GetPrice(int level) const;

    void Awake() override;
    void Update() override;

private:
    Slot* FindSlot();
    AudioManager& audio();
    /// Creates the egg of entry `index` (in range) in the slot.
    void Create(int index);

    bool FreeEggOnOffer();

    hf::Ref<AudioManager> audioManager_;
    bool offersFreeEgg_ = false;
};
