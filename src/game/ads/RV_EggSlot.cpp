/*
 * Runs a timed offer on a slot: StartOffer drains a bar from 1 to 0, OnClick asks for a video, and
 * either path settles through End. While waiting_ is set the countdown leaves the decision to the
 * video, and ended_ makes the first outcome final. StartOffer has to come first, because End works
 * on the slot it stores.
 */
#include "game/ads/RV_EggSlot.h"

#include <memory>

#include "game/battle/HealthBar.h"
#include "game/board/BoardSupport.h"
#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/framework/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/storage/StorageTransaction.h"

void RV_EggSlot::StartOffer(Slot& target) {
    slot = &target;
    if (HealthBar* bar = healthBar.get()) bar->Init(1);
    tween.Kill();
    hf::Ref<RV_EggSlot> self(this);
    tween = engine()
                .tweens()
                .Virtual(1, 0, offerTime,
                         [self](float v) {
                             if (self && self->healthBar) self->healthBar->Set(v);
                         })
                .SetEase(hf::Ease::Linear)
                .SetLink(gameObject().handle())
                .OnComplete([self] {
                    // The time is up, unless a video already decides.
                    if (self && !self->waiting_) self->End(false);
                });
}

void RV_EggSlot::OnClick() {
    if (ended_ || waiting_ || !IsVideoReady(kPlacement)) return;
    waiting_ = true;
    // Shared by all copies of the callback, so a repeated answer to this request is dropped.
    auto answered = std::make_shared<bool>(false);
    hf::Ref<RV_EggSlot> self(this);
    RequestVideo(kPlacement, [self, answered](bool success) {
        if (*answered) return;
        *answered = true;
        if (RV_EggSlot* rv = self.get()) {
            // A countdown that ran out during the video did nothing, so this call has to close the
            // offer, for a failed video as well.
            rv->waiting_ = false;
            rv->End(success);
        }
    });
}

void RV_EggSlot::End(bool keepEgg) {
    if (ended_) return;
    ended_ = true;
    tween.Kill();
    Slot* s = slot.get();
    // The overlay sits on the egg: keep a handle on the egg before either goes.
    Placeable* egg = s ? s->active.get() : nullptr;
    // Opened before the slot changes and alive until return, so the unlock, the clearing and the
    // save all happen inside it.
    hf::StorageTransaction outcome;
    if (s) s->Unlock();
    if (keepEgg) {
        if (egg)
            if (auto* collider = egg->GetComponent<hf::Collider>()) collider->SetEnabled(true);
        transform().SetParent(nullptr);
        engine().Destroy(&gameObject());
        Platform::SaveAllNow();
        return;
    }
    if (s) s->Clear();
    transform().SetParent(nullptr);
    engine().Destroy(&gameObject());
    if (egg) engine().Destroy(&egg->gameObject());
    Platform::SaveAllNow();
}
