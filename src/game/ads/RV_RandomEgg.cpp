/*
 * Cycles an egg picture on a repeating tween and, after a successful video, spawns a random egg in
 * the first usable slot. OnClick looks for a slot before asking, and the answer looks again, since
 * the board can fill up while the video plays.
 */
#include "game/ads/RV_RandomEgg.h"

#include "game/board/BoardSupport.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawner.h"
#include "game/framework/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/Image.h"

namespace {
/// The first free slot of the board that sells eggs; nullptr when none.
SlotSpawner* FreeSpawner() {
    SlotManager* manager = SlotManager::Existing();
    if (!manager) return nullptr;
    for (auto& ref : manager->slots) {
        Slot* s = ref.get();
        if (!s || !s->IsAvailable() || !s->Unlocked() || !s->isActiveAndEnabled()) continue;
        // A free slot without a SlotSpawner is passed over and the search goes on.
        if (auto* spawner = s->GetComponent<SlotSpawner>()) return spawner;
    }
    return nullptr;
}
}  // namespace

void RV_RandomEgg::OnEnable() {
    seq.Kill();
    // Serves as an endless timer: the value callback is empty, and the end of each loop changes
    // the picture.
    seq = engine()
              .tweens()
              .Virtual(0, 1, kCycle, [](float) {})
              .SetEase(hf::Ease::Linear)
              .SetLoops(-1)
              .SetLink(gameObject().handle())
              .OnStepComplete(hf::IfAlive(this, &RV_RandomEgg::ShowNextEgg));
}

void RV_RandomEgg::OnDisable() { seq.Kill(); }

void RV_RandomEgg::ShowNextEgg() {
    if (eggSprites.empty()) return;
    // eggIndex is public, so a value outside the list is brought back to 0 before it is used. With
    // three sprites the steps below run 0, 1, 2, 0.
    if (eggIndex >= int(eggSprites.size()) || eggIndex < 0) eggIndex = 0;
    if (hf::Image* image = eggImage.get()) {
        image->sprite = eggSprites[size_t(eggIndex)];
        if (eggIndex < int(eggColors.size())) image->color = eggColors[size_t(eggIndex)];
    }
    eggIndex = (eggIndex + 1) % int(eggSprites.size());
}

void RV_RandomEgg::OnClick() {
    if (WaitingForVideo() || !IsVideoReady(kPlacement) || !FreeSpawner()) return;
    seq.Kill();
    hf::Ref<RV_RandomEgg> self(this);
    Watch(kPlacement, [self](bool success) {
        // The button goes whatever the answer. Nothing after this line uses it, so the egg is
        // granted even if the button was destroyed meanwhile.
        if (RV_RandomEgg* rv = self.get()) rv->Hide();
        if (!success) return;
        SlotSpawner* spawner = FreeSpawner();
        if (!spawner) return;
        hf::StorageTransaction reward;
        spawner->SpawnRandomFree();
        Platform::SaveAllNow();
    });
}
