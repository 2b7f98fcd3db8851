/*
 * Decides what happens when an object is dropped on a board place: refuse, move in, merge or swap.
 * Place makes the choice, Fill does the moves through Placeable::SetSlot, and Merge replaces two
 * objects with one of the next level. The lock is tested in each of these steps, and OnSlotUpdate
 * fires after the new state is in place, so listeners can read `active` directly.
 */
#include "game/board/Slot.h"

#include "game/board/BoardSupport.h"
#include "game/board/Mergeable.h"
#include "game/board/SlotManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "platform/engine/Engine.h"
#include "platform/storage/StorageTransaction.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
constexpr const char* kEggSlotOffer = "RV_EggSlot";
constexpr const char* kEggSlotPlacement = "RV_SlotEggOffer";
}  // namespace

void Slot::Start() { audio(); }

AudioManager& Slot::audio() {
    if (!audioManager_) audioManager_ = &AudioManager::Instance();
    return *audioManager_;
}

hf::Transform& Slot::anchor() const {
    if (hf::GameObject* a = refTransform.get()) return a->transform();
    return transform();
}

void Slot::OnDrop(hf::GameObject& dropped, const hf::DropResult&) { Place(dropped); }

void Slot::Place(hf::GameObject& obj) {
    if (!unlocked) return;
    auto* m = obj.GetComponent<Mergeable>();
    Placeable* occupant = active.get();
    if (occupant) {
        if (&occupant->gameObject() == &obj) return;  // dropped back on its own slot
        // Two top-level eggs also match, since both have a null `next`; Merge then returns early,
        // so they neither merge nor swap.
        if (IsMergeAvailable(m)) {
            Merge(m);
            return;
        }
        // A swap needs a free source slot to send the occupant to; otherwise the egg glides back.
        auto* p = obj.GetComponent<Placeable>();
        Slot* source = p ? p->slot.get() : nullptr;
        if (!source || source == this || !source->Unlocked()) return;
        // The occupant goes first. If B from slot 2 is dropped on A in slot 1, A moves to slot 2
        // and becomes its occupant; B then moves to slot 1, and since slot 2 no longer holds B,
        // leaving it does not remove A.
        source->Fill(occupant);
    }
    Fill(&obj);
}

void Slot::Fill(hf::GameObject* obj) {
    if (!obj) return;
    Fill(obj->GetComponent<Placeable>());
}

void Slot::Fill(Placeable* obj) {
    if (!obj || !unlocked) return;
    obj->SetSlot(this);
    OnSlotUpdate.Emit();
}

void Slot::Clear() {
    if (!unlocked) return;
    // Only the reference is dropped; the object itself is neither destroyed nor moved here.
    active = nullptr;
    OnSlotUpdate.Emit();
}

bool Slot::IsAvailable() const { return !active; }

bool Slot::IsMergeAvailable(const Mergeable* mergeable) const {
    if (!unlocked || !mergeable) return false;
    Placeable* occupant = active.get();
    auto* o = occupant ? dynamic_cast<Mergeable*>(occupant) : nullptr;
    // Kinds are compared by template address, so two templates with equal contents still count as
    // different.
    return o && o->next == mergeable->next;
}

void Slot::Merge(Mergeable* m) {
    if (!unlocked || !m || !m->next) return;
    Placeable* occupant = active.get();
    auto* o = occupant ? dynamic_cast<Mergeable*>(occupant) : nullptr;
    // The `o == m` test keeps an egg from merging with itself, which would destroy it and yield a
    // higher level from one egg.
    if (!o || !o->next || o == m) return;

    // The new maximum and the missions are stored at once; the board goes in the same commit, so
    // a kill cannot hand the two eggs back with the merge already counted.
    hf::StorageTransaction merge;
    // Bound to the template before `m` is destroyed, so creating the result does not read `m`
    // again.
    const hf::Prefab& t = *m->next;
    // The dropped egg must leave its source slot here; the occupant needs no such step because
    // `active` is overwritten below.
    if (m->slot) m->SetSlot(nullptr);
    hf::Destroy(&m->gameObject());
    hf::Destroy(&o->gameObject());

    hf::Vec3 at = anchor().position();
    if (confetti) hf::Instantiate(*confetti, at, hf::Quat::Identity(), nullptr);
    hf::GameObject* parent = SlotManager::Instance().parent.get();
    hf::GameObject* created = hf::Instantiate(t, at, hf::Quat::Identity(), parent ? &parent->transform() : nullptr);
    auto* placeable = created->GetComponent<Placeable>();
    // Replaces the reference to the old occupant before SetSlot runs. A template without a
    // Placeable leaves the slot empty.
    active = placeable;
    if (placeable) placeable->SetSlot(this);
    OnSlotUpdate.Emit();

    // The bus carries scene objects, and templates are not objects here: the payload is the new
    // object, whose prefab() is the template.
    EventManager::TriggerEvent(Events::OnMerge, created);
    Platform::Haptic(hf::HapticKind::Success);

    int newLevel = placeable ? placeable->level : 0;
    // Hero progress counts only new records: with a maximum of 4, the first level 5 egg stores 5,
    // and a second one goes to the offer checks instead.
    if (SaveData::MaxEggLevel() < newLevel) {
        SaveData::SetMaxEggLevel(newLevel);
        EventManager::TriggerEvent(Events::OnNewEggLevel);
        MissionManager::Instance().Progress(MissionTrigger::Hero, 1);
    } else if (Platform::IsRewardedReady(kEggSlotPlacement) &&
               !OfferManager::Instance().HasCooldown(kEggSlotOffer) &&
               SaveData::CurrentLevel() >= Platform::RemoteInt("FirstLevelForSlotEggRV")) {
        OfferManager::Instance().SetCooldown(kEggSlotOffer);
        SlotManager::Instance().SpawnRewardedEggSlot();
    }
    audio().PlayAudio(audio().mergeSound);
    MissionManager::Instance().Progress(MissionTrigger::Merge, 1);
    // Runs after the slot has its new occupant and while the transaction is still in scope, so the
    // board is saved with the merge already done.
    Platform::SaveAllNow();
}

void Slot::Unlock() {
    unlocked = true;
    OnSlotUpdate.Emit();
}

void Slot::Lock() {
    unlocked = false;
    OnSlotUpdate.Emit();
}

void Slot::ToggleActive(bool t) {
    if (Placeable* occupant = active.get()) occupant->gameObject().SetActive(t);
}
