#pragma once
// One place of the merge board: holds at most one placeable object (an egg). A dragged egg
// released over the slot moves in, merges with an equal occupant into the next level, or swaps
// places with a different one. A locked slot refuses every drop and keeps its occupant.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Signal.h"
#include "platform/input/DropHandler.h"

class AudioManager;
class Placeable;
class Mergeable;

class Slot : public hf::Component, public hf::DropHandler {
public:
    /// For slots that sell eggs: the slot's upgrade level; 0 for a slot not yet bought.
    int level = 0;
    /// The occupant, or empty.
    hf::Ref<Placeable> active;
    /// Optional effect created (unparented) at the anchor on every merge.
    const hf::Prefab* confetti = nullptr;
    /// The anchor: occupants are parented to it and placed at its position. Empty: the slot itself.
    hf::Ref<hf::GameObject> refTransform;
    /// After every change of occupant or of the lock.
    hf::Signal<> OnSlotUpdate;

    bool Unlocked() const { return unlocked; }
    hf::Transform& anchor() const;

    /// A dragged object was released over this slot (the drag-and-drop set calls it).
    void Place(hf::GameObject& obj);
    void OnDrop(hf::GameObject& dropped, const hf::DropResult& result) override;

    /// Makes `obj` the occupant (moving it here) when unlocked, then OnSlotUpdate.
    void Fill(hf::GameObject* obj);
    void Fill(Placeable* obj);
    /// When unlocked: no occupant, then OnSlotUpdate. A locked slot keeps its occupant.
    void Clear();
    /// No occupant (the lock is not considered).
    bool IsAvailable() const;
    /// Unlocked, and the occupant is of the same kind as `mergeable` (same next template).
    bool IsMergeAvailable(const Mergeable* mergeable) const;
    /// Merges the dropped `m` with the occupant into one object of the next level in this slot.
    void Merge(Mergeable* m);
    void Unlock();
    void Lock();
    /// Shows or hides the occupant's object; nothing when empty.
    void ToggleActive(bool t);

    void Start() override;

private:
    AudioManager& audio();

    bool unlocked = true;
    hf::Ref<AudioManager> audioManager_;
};
