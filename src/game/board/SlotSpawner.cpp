/*
 * Sells or gives eggs into the slot on its own object. A tap leads to a paid purchase or to a
 * rewarded video, depending on the offer state that Update keeps current, and each way of getting
 * an egg ends in Create. A slot of level L uses list entry L - 1, capped at the last entry, so a
 * slot of level 0 has nothing to sell.
 */
#include "game/board/BoardSupport.h"
#include "game/board/SlotSpawner.h"

#include <algorithm>

#include "game/board/Slot.h"
#include "game/board/SlotSpawnSetting.h"
#include "game/board/UpgradeableSlot.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/storage/StorageTransaction.h"

void SlotSpawner::Awake() {
    FindSlot();
    audio();
}

AudioManager& SlotSpawner::audio() {
    if (!audioManager_) audioManager_ = &AudioManager::Instance();
    return *audioManager_;
}

// Looked up on demand, so a call that arrives before Awake still finds the slot.
Slot* SlotSpawner::FindSlot() {
    if (!slot) slot = GetComponent<Slot>();
    return slot.get();
}

float SlotSpawner::GetPrice(int level) const {
    if (!settings || settings->spawnableObjects.empty()) return 0;
    // `level` is a zero-based index here, one less than the slot's level. With 5 entries, 7 reads
    // entry 4 and -1 reads entry 0. The empty list is ruled out above because clamp needs an upper
    // bound no lower than 0.
    int index = std::clamp(level, 0, settings->lastIndex());
    return settings->spawnableObjects[size_t(index)].price;
}

// Callers must have checked that `settings` is set and `index` is within the list; only the slot
// and the template are tested here.
void SlotSpawner::Create(int index) {
    Slot* s = FindSlot();
    const hf::Prefab* prefab = settings->spawnableObjects[size_t(index)].objectTemplate;
    if (!s || !prefab) return;
    hf::GameObject* egg = engine().pool().Get(*prefab, transform().position(), hf::Quat::Identity(), &s->anchor());
    s->Fill(egg);
}

void SlotSpawner::Spawn() {
    Slot* s = FindSlot();
    if (!s || !s->IsAvailable()) return;
    // With 10 entries, slot level 3 gives index 2 and level 12 gives 9. Level 0, an empty list or
    // missing settings give a negative index, which ends in NotEnoughMoney.
    int index = settings ? std::min(s->level - 1, settings->lastIndex()) : -1;
    if (index >= 0) {
        float price = settings->spawnableObjects[size_t(index)].price;
        if (price <= SaveData::Money()) {
            // Payment, egg and mission progress share one transaction, and the save runs before it
            // goes out of scope, so the stored money and board belong together.
            hf::StorageTransaction purchase;
            SaveData::SetMoney(SaveData::Money() - price);
            Create(index);
            MissionManager::Instance().Progress(MissionTrigger::Spawn, 1);
            Platform::SaveAllNow();
            audio().PlayAudio(audio().buyEggSound);
            OfferManager::Instance().ShowOffer("RV_RandomEgg");
            return;
        }
    }
    NotEnoughMoney();
}

bool SlotSpawner::FreeEggOnOffer() {
    // Asked every frame: the slot and the price, which usually settle it, before the stored flags.
    Slot* s = FindSlot();
    // An egg the player can afford is not offered: with price 50 and money 50 this returns false,
    // and Spawn accepts the same amount.
    if (!s || s->level <= 0 || !s->IsAvailable() || GetPrice(s->level - 1) <= SaveData::Money()) return false;
    return SaveData::IsTutorialFinished() && Platform::IsRewardedReady("RV_SpawnForFree");
}

void SlotSpawner::Update() {
    // A video's readiness changes without an event, so the offer is looked at every frame.
    const bool offered = FreeEggOnOffer();
    // The owner is redrawn only when the answer changes, not on each frame.
    if (offered == offersFreeEgg_) return;
    offersFreeEgg_ = offered;
    if (UpgradeableSlot* owner = upgradeableSlot.get()) owner->Render();
}

void SlotSpawner::Tap() {
    // The cached flag is the state the owner was last told to draw, and the fresh check catches
    // money or readiness that changed since. If either fails, the tap is an ordinary purchase.
    if (offersFreeEgg_ && FreeEggOnOffer()) {
        OnRewardedClicked();
        return;
    }
    Spawn();
}

void SlotSpawner::OnRewardedClicked() {
    auto* ads = Platform::Ads();
    if (!ads) return;
    ads->ShowRewarded("RV_SpawnForFree", hf::IfAlive(this, &SlotSpawner::OnRewarded));
}

void SlotSpawner::OnRewarded(bool success) {
    if (!success) return;
    hf::StorageTransaction reward;
    // -1 asks for the slot's own egg: a slot of level 3 receives entry 2.
    SpawnFree(-1);
    Platform::SaveAllNow();
}

void SlotSpawner::NotEnoughMoney() {
    if (UpgradeableSlot* owner = upgradeableSlot.get()) owner->OnNotEnoughMoney();
}

void SlotSpawner::SpawnFree(int levelToSpawn) {
    Slot* s = FindSlot();
    if (!s || !s->IsAvailable() || !settings || settings->spawnableObjects.empty()) return;
    if (levelToSpawn < 0) levelToSpawn = s->level - 1;
    // Only the upper end is capped; a negative index must stay negative so that the next line can
    // reject it.
    int index = std::min(levelToSpawn, settings->lastIndex());
    if (index < 0) return;  // a slot not yet bought has no egg of its own
    Create(index);
}

void SlotSpawner::SpawnRandomFree() {
    Slot* s = FindSlot();
    if (!s || !s->IsAvailable() || !settings || settings->spawnableObjects.empty()) return;
    // The draw covers the list regardless of the slot's level, so even a slot not yet bought can
    // receive an egg this way.
    Create(engine().random().Range(0, int(settings->spawnableObjects.size())));
}
