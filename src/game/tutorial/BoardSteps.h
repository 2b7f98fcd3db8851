#pragma once
// Tutorial steps on the merge board: buying a slot and eggs, merging, hatching, upgrading a slot.
// Each points its hand at what to tap or drag and completes when the player has done it; steps
// that test the board's state (a slot bought, eggs bought, a level reached) complete at once when
// the board already shows it, so a tutorial replayed after a quit skips what was done.
#include <vector>

#include "game/tutorial/TutorialStepChecker.h"
#include "platform/core/GameObject.h"

class Switcher;
class UpgradeableSlot;

/// Waits for an egg on `eggSlot`'s merge slot, pointing at it.
class BuyEgg : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<UpgradeableSlot> eggSlot;
    void OnEnable() override;
    void CheckStep() override;
};

/// BuyEgg with its hand on the tutorial's own canvas, after 0.5 s.
class BuyEggNew : public BuyEgg {
public:
    void OnEnable() override;
};

/// Waits for eggs on two of `eggSlots` (the hand moves on to the next empty one after the first);
/// the player's base takes no egg from here until a merge step lets it.
class BuyEgg2 : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    std::vector<hf::Ref<UpgradeableSlot>> eggSlots;
    hf::Ref<hf::GameObject> playerBase;
    void OnEnable() override;
    void CheckStep() override;

protected:
    void PointAtNextEmpty();
    int Occupied() const;
    /// What the eggs still wanted cost.
    float MissingEggsPrice() const;
    int pointedCount_ = -1;
};

/// BuyEgg2 with its hand appearing after 0.5 s.
class BuyEgg2New : public BuyEgg2 {
public:
    void OnEnable() override;
};

/// Waits for `slot` to be bought, pointing at its lock.
class BuySlot : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<UpgradeableSlot> slot;
    void OnEnable() override;
    void CheckStep() override;
};

/// BuySlot with the other `eggSlots` hidden meanwhile and `slot` popping in.
class BuySlotNew : public BuySlot {
public:
    std::vector<hf::Ref<UpgradeableSlot>> eggSlots;
    void OnEnable() override;
    void CheckStep() override;
};

/// Waits for any merge, showing a drag from `slots[0]` onto `slots[1]`; then lets the player's
/// base take eggs again.
class MergeEggs : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    std::vector<hf::Ref<hf::GameObject>> slots;
    hf::Ref<hf::GameObject> playerBase;
    void OnEnable() override;
    void OnDisable() override;
    void OnMerge(hf::GameObject* created);

protected:
    virtual void ShowDrag();
};

/// MergeEggs dragging from `slots[1]` onto `slots[0]`.
class MergeEggsNew : public MergeEggs {
protected:
    void ShowDrag() override;
};

/// Waits for any egg dropped on the player's base, showing a drag from `slots[0]` to `slots[1]`.
class BreakEgg : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    std::vector<hf::Ref<hf::GameObject>> slots;
    void OnEnable() override;
    void OnDisable() override;
    void OnEggDropped(hf::GameObject* egg);

protected:
    virtual void ShowDrag();
    virtual void Done();
};

/// BreakEgg from the first occupied slot of the board (in the slot manager's order) to `nest`;
/// shows `nextSlot` when done.
class BreakEggNew : public BreakEgg {
public:
    hf::Ref<hf::GameObject> nest;
    hf::Ref<UpgradeableSlot> nextSlot;

protected:
    void ShowDrag() override;
    void Done() override;
};

/// Waits for `eggSlot` to reach level 2, however that happens, pointing at its upgrade panel after
/// 0.5 s; the `eggColliders` (the rest of the board) take no taps meanwhile. A lesson the player
/// cannot pay for is passed over rather than left waiting for money that cannot come.
class UpgradeSlotNew : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    std::vector<hf::Ref<hf::Collider>> eggColliders;
    hf::Ref<UpgradeableSlot> eggSlot;
    hf::Ref<Switcher> switcher;
    void OnEnable() override;
    void CheckStep() override;
};

/// Waits for Click() (a start button); then `eggSlot` settles to its resting scale.
class StartTutorialNew : public ZarnokGame::TutorialSystem::TutorialStepChecker {
public:
    hf::Ref<UpgradeableSlot> eggSlot;
    void Click();
};
