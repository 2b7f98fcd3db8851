/*
 * Enabling a step prepares the board, makes up the money where a purchase needs it and points the
 * hand, in some steps after kHandDelay. Completion then comes by one of three paths: CheckStep()
 * reading the board's state, an event listened for while the step is enabled, or a direct Click().
 * Some changes outlast their step: BuyEgg2 switches the player's base off and MergeEggs switches
 * it back on, so the two must be given the same playerBase.
 */
#include "game/tutorial/BoardSteps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawner.h"
#include "game/board/UpgradeableSlot.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/ui/Switcher.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

using ZarnokGame::EventSystem::EventManager;

namespace {

constexpr float kHandDelay = 0.5f;

bool HasEgg(const UpgradeableSlot* s) { return s && s->mergeSlot && !s->mergeSlot->IsAvailable(); }

hf::GameObject* EggPlace(const UpgradeableSlot* s) {
    return s && s->mergeSlot ? &s->mergeSlot->anchor().gameObject() : nullptr;
}

// Levels 0 and 1 both ask for price index 0, and level 3 asks for index 2. A missing slot or
// spawner gives 0, which CoverLesson() takes as nothing to cover.
float EggPrice(const UpgradeableSlot* s) {
    return s && s->spawner ? s->spawner->GetPrice(std::max(s->level() - 1, 0)) : 0;
}

// A lesson must never ask for money the player has not got: a game closed mid-tutorial after the
// eggs were bought and sent comes back to the buying lessons with the money spent. The shortfall is
// made up, once per lesson, so the tutorial can always go on.
void CoverLesson(float price, const char* lesson) {
    if (price <= 0 || SaveData::Money() >= price) return;
    hf::Log::Info(std::string("Tutorial: money made up to ") + std::to_string(int(std::ceil(price))) + " for " + lesson);
    // Rounding up keeps the sum at or above the price: for 12.5 with 5 in hand the money becomes
    // 13, and a second call then changes nothing.
    SaveData::SetMoney(std::ceil(price));
}

}  // namespace

// ---- BuyEgg

void BuyEgg::OnEnable() {
    if (!HasEgg(eggSlot.get())) CoverLesson(EggPrice(eggSlot.get()), "the egg lesson");
    if (hf::GameObject* at = EggPlace(eggSlot.get())) ClickAt(*at);
}

void BuyEgg::CheckStep() {
    if (!HasEgg(eggSlot.get())) return;
    DestroyHand();
    Complete();
}

void BuyEggNew::OnEnable() {
    if (!HasEgg(eggSlot.get())) CoverLesson(EggPrice(eggSlot.get()), "the egg lesson");
    After(kHandDelay, [this] {
        if (hf::GameObject* at = EggPlace(eggSlot.get())) ClickAt(*at, true);
    });
}

// ---- BuyEgg2

float BuyEgg2::MissingEggsPrice() const {
    float price = 0;
    // With one egg placed, one price is added; with two or more, wanted is 0 or less and the sum
    // stays 0. Empty slots are taken in the order PointAtNextEmpty() uses, so the money covers the
    // slots the hand leads to.
    int wanted = 2 - Occupied();
    for (const auto& s : eggSlots)
        if (wanted > 0 && s && !HasEgg(s.get())) {
            price += EggPrice(s.get());
            --wanted;
        }
    return price;
}

int BuyEgg2::Occupied() const {
    int n = 0;
    for (const auto& s : eggSlots) n += HasEgg(s.get()) ? 1 : 0;
    return n;
}

void BuyEgg2::PointAtNextEmpty() {
    for (const auto& s : eggSlots)
        if (s && !HasEgg(s.get())) {
            if (hf::GameObject* at = EggPlace(s.get())) ClickAt(*at);
            return;
        }
}

void BuyEgg2::OnEnable() {
    SetCollider(playerBase.get(), false);
    CoverLesson(MissingEggsPrice(), "the egg lesson");
    pointedCount_ = Occupied();
    PointAtNextEmpty();
}

void BuyEgg2New::OnEnable() {
    SetCollider(playerBase.get(), false);
    CoverLesson(MissingEggsPrice(), "the egg lesson");
    // A negative count makes CheckStep() skip its pointing, though it can still complete the step
    // during the wait.
    pointedCount_ = -1;  // the hand waits for the delay
    After(kHandDelay, [this] {
        pointedCount_ = Occupied();
        PointAtNextEmpty();
    });
}

void BuyEgg2::CheckStep() {
    const int n = Occupied();
    if (n >= 2) {
        DestroyHand();
        Complete();
        return;
    }
    // Comparing counts keeps repeated checks from placing the hand again while nothing has
    // changed; a count that falls, say from 1 to 0, moves it too.
    if (pointedCount_ >= 0 && n != pointedCount_) {
        pointedCount_ = n;
        PointAtNextEmpty();
    }
}

// ---- BuySlot

void BuySlot::OnEnable() {
    if (slot && !slot->Unlocked()) CoverLesson(slot->price, "the slot lesson");
    if (UpgradeableSlot* s = slot.get())
        if (hf::GameObject* lock = s->lockSlot.get()) ClickAt(*lock);
}

void BuySlot::CheckStep() {
    if (!slot || !slot->Unlocked()) return;
    DestroyHand();
    Complete();
}

void BuySlotNew::OnEnable() {
    for (const auto& s : eggSlots)
        if (s) s->gameObject().SetActive(false);
    if (UpgradeableSlot* s = slot.get()) PopIn(&s->gameObject());
    // The qualified call runs BuySlot's version; a plain OnEnable() would dispatch back to this
    // override and schedule the delay again. The money for the slot is therefore also made up
    // after the delay.
    After(kHandDelay, [this] { BuySlot::OnEnable(); });
}

void BuySlotNew::CheckStep() {
    if (!slot || !slot->Unlocked()) return;
    for (const auto& s : eggSlots)
        if (s) s->gameObject().SetActive(true);
    DestroyHand();
    Complete();
}

// ---- MergeEggs

void MergeEggs::OnEnable() {
    EventManager::StartListening(Events::OnMerge, this, &MergeEggs::OnMerge);
    ShowDrag();
}

void MergeEggs::OnDisable() {
    EventManager::StopListening(Events::OnMerge, this, &MergeEggs::OnMerge);
    TutorialStepChecker::OnDisable();
}

void MergeEggs::ShowDrag() {
    if (slots.size() >= 2 && slots[0] && slots[1]) DragBetween(*slots[0], *slots[1]);
}

void MergeEggsNew::ShowDrag() {
    if (slots.size() >= 2 && slots[0] && slots[1]) DragBetween(*slots[1], *slots[0]);
}

void MergeEggs::OnMerge(hf::GameObject*) {
    DestroyHand();
    SetCollider(playerBase.get(), true);
    Complete();
}

// ---- BreakEgg

void BreakEgg::OnEnable() {
    ShowDrag();
    EventManager::StartListening(Events::OnEggDropped, this, &BreakEgg::OnEggDropped);
}

void BreakEgg::OnDisable() {
    EventManager::StopListening(Events::OnEggDropped, this, &BreakEgg::OnEggDropped);
    TutorialStepChecker::OnDisable();
}

void BreakEgg::ShowDrag() {
    if (slots.size() >= 2 && slots[0] && slots[1]) DragBetween(*slots[0], *slots[1]);
}

void BreakEgg::Done() {}

void BreakEgg::OnEggDropped(hf::GameObject*) {
    DestroyHand();
    Done();
    Complete();
}

void BreakEggNew::ShowDrag() {
    // Whatever the list held is replaced by the anchors of the slots occupied now. Without an
    // occupied slot or a nest no drag is shown, yet a dropped egg still completes the step.
    slots.clear();
    for (const auto& s : SlotManager::Instance().slots)
        if (s && !s->IsAvailable()) slots.emplace_back(&s->anchor().gameObject());
    if (!slots.empty() && slots[0] && nest) DragBetween(*slots[0], *nest);
}

void BreakEggNew::Done() {
    if (UpgradeableSlot* s = nextSlot.get()) PopIn(&s->gameObject());
}

// ---- UpgradeSlotNew

void UpgradeSlotNew::OnEnable() {
    SetColliders(eggColliders, false);
    After(kHandDelay, [this] {
        if (UpgradeableSlot* s = eggSlot.get())
            if (hf::GameObject* panel = s->upgradeSlot.get()) ClickAt(*panel);
    });
}

void UpgradeSlotNew::CheckStep() {
    UpgradeableSlot* s = eggSlot.get();
    if (!s) return;
    const bool upgraded = s->level() >= 2;
    // At level 1 with a cost of 50, having 40 passes the lesson over and having 50 keeps it
    // waiting. A locked slot counts as unaffordable before its cost is asked for. Both outcomes
    // share the clean-up below, so the colliders come back either way.
    const bool unaffordable = !upgraded && (!s->Unlocked() || SaveData::Money() < s->UpgradeCost());
    if (!upgraded && !unaffordable) return;
    if (Switcher* sw = switcher.get()) sw->Set(false);
    SetColliders(eggColliders, true);
    DestroyHand();
    Complete();
}

// ---- StartTutorialNew

void StartTutorialNew::Click() {
    if (!isActiveAndEnabled()) return;
    if (UpgradeableSlot* s = eggSlot.get()) PopIn(&s->gameObject());
    Complete();
}
