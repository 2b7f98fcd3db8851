/*
 * Keeps the list of slots, finds a free one, and sets up a rewarded egg. That set-up is a chain:
 * take a free slot, have its spawner create an egg, attach the offer overlay, lock the slot and
 * start the offer. It stops quietly when a link before the overlay is absent.
 */
#include "game/board/SlotManager.h"

#include "game/board/EggSlotOffer.h"
#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotSpawner.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

bool EggSlotOffer::IsOffered(const Placeable& egg) {
    return egg.gameObject().GetComponentInChildren<EggSlotOffer>(true) != nullptr;
}

void SlotManager::Start() { CollectSlots(); }

void SlotManager::CollectSlots() {
    // Cleared first, because both loading and Start collect the slots, and a second pass would
    // otherwise list each slot twice.
    slots.clear();
    for (Slot* s : engine().FindObjectsOfType<Slot>(true)) slots.emplace_back(s);
}

Slot* SlotManager::GetAvailableSlot() const {
    for (auto& ref : slots) {
        Slot* s = ref.get();
        if (s && s->IsAvailable() && s->Unlocked() && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

void SlotManager::SpawnRewardedEggSlot() {
    // Without an offer nothing could ever unlock the slot again.
    if (!RewardedEggSlotTemplate) return;
    Slot* s = GetAvailableSlot();
    if (!s) return;
    auto* spawner = s->GetComponent<SlotSpawner>();
    if (!spawner) return;
    spawner->SpawnRandomFree();
    Placeable* egg = s->active.get();
    // The spawner returns nothing, so the occupant shows whether an egg was really created.
    if (!egg) return;

    hf::GameObject* overlay = hf::Instantiate(*RewardedEggSlotTemplate, &egg->transform());
    overlay->transform().SetPosition(s->anchor().position());
    if (auto* collider = egg->GetComponent<hf::Collider>()) collider->SetEnabled(false);
    // Locked only after the egg is in, since Fill refuses a locked slot, and before StartOffer,
    // which expects the lock.
    s->Lock();
    if (auto* offer = overlay->GetComponentInChildren<EggSlotOffer>(true)) offer->StartOffer(*s);
}
