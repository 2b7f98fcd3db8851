/*
 * Keeps a list of slots locked until the block is bought. Start sets the label and the locks; Buy
 * checks the money and, when it suffices, charges it, lets Activate open the slots and saves.
 * Activate charges nothing itself, so it also serves callers that only need the block opened.
 */
#include "game/board/SocketBlock.h"

#include "game/board/BoardSupport.h"
#include "game/board/Slot.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"

// Integer division drops the remainder: 1999 gives "$1K", 999 stays "$999".
std::string SocketBlock::PriceLabel(int p) {
    if (p < 1000) return "$" + std::to_string(p);
    return "$" + std::to_string(p / 1000) + "K";
}

void SocketBlock::Start() {
    if (hf::Text* t = priceText.get()) t->text = PriceLabel(price);
    for (auto& ref : slots)
        if (Slot* s = ref.get()) s->Lock();
}

void SocketBlock::OnDestroy() { flash_.Kill(); }

void SocketBlock::Buy() {
    if (SaveData::Money() < float(price)) {
        ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnNotEnoughMoney);
        hf::Text* text = priceText.get();
        if (!text) return;
        // Ends a flash still running, so that two sequences never drive the same scale and colour.
        flash_.Kill(true);
        hf::TweenEngine& tweens = engine().tweens();
        // The tween callbacks hold a reference and test it at each step, because the text can be
        // destroyed while the flash runs.
        hf::Ref<hf::Text> ref(text);
        auto getter = [ref] { return ref ? ref->color : hf::Color::White(); };
        auto setter = [ref](hf::Color c) {
            if (ref) ref->color = c;
        };
        hf::Transform& t = text->transform();
        hf::Sequence flash = tweens.NewSequence();
        flash.Append(hf::ScaleTo(t, {1.25f, 1.25f, 1.25f}, 0.2f))
            .Join(tweens.To(getter, setter, hf::Color::Red(), 0.2f))
            .Append(hf::ScaleTo(t, hf::Vec3::One(), 0.2f))
            .Join(tweens.To(getter, setter, priceTextColor, 0.2f))
            .SetLoops(2, hf::LoopType::Restart)
            .SetLink(text->gameObject().handle());
        flash_ = flash;
        return;
    }
    Platform::Haptic(hf::HapticKind::SoftImpact);
    // Lives to the end of the function, so the charge, the unlocking and the save all fall within
    // it.
    hf::StorageTransaction purchase;
    SaveData::SetMoney(SaveData::Money() - float(price));
    Activate();
    Platform::SaveAllNow();
}

void SocketBlock::Activate() {
    if (hf::GameObject* display = ui.get()) display->SetActive(false);
    for (auto& ref : slots)
        if (Slot* s = ref.get()) s->Unlock();
    gameObject().SetActive(false);
}
