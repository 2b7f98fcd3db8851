/*
 * Gives tutorial steps their shared tools: finding a target on screen, pointing a hand at it,
 * delaying a call, switching colliders and popping objects in. A step's hand is made from the
 * manager's template on first use and reused until DestroyHand clears the reference. Hand and
 * Complete both go through the manager's instance, the first for the template and canvases, the
 * second to move on.
 */
#include "game/tutorial/TutorialStepChecker.h"

#include "game/board/UpgradeableSlot.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RectTransform.h"

namespace ZarnokGame::TutorialSystem {

constexpr float kPopSeconds = 0.25f;

// Drops a pending After call, so a step that has ended cannot act on the one that follows.
void TutorialStepChecker::OnDisable() { delayed_.Kill(); }

hf::Vec2 TutorialStepChecker::ScreenPointOf(const hf::GameObject& go) {
    if (go.GetComponent<hf::RectTransform>()) {
        hf::Rect r = hf::RectTransform::ScreenRectOf(go);
        // A UI element with no size in either direction falls through to the camera projection of
        // its position.
        if (r.width > 0 || r.height > 0) return r.center();
    }
    auto p = hf::Engine::Current().input().WorldToScreenPoint(go.transform().position());
    return p ? hf::Vec2{p->x, p->y} : hf::Vec2{};
}

TutorialHand* TutorialStepChecker::Hand(bool onTutorialCanvas) {
    // An existing hand stays on its canvas; onTutorialCanvas matters only when one is created.
    if (TutorialHand* h = hand.get()) return h;
    TutorialManager& manager = TutorialManager::Instance();
    if (!manager.hand) return nullptr;
    hf::GameObject* parent = onTutorialCanvas ? manager.CanvasTutorial.get() : manager.CanvasHand.get();
    hf::GameObject* go = hf::Instantiate(*manager.hand, parent ? &parent->transform() : nullptr);
    go->SetName("Hand_" + gameObject().name());
    hand = go->GetComponent<TutorialHand>();
    return hand.get();
}

void TutorialStepChecker::DestroyHand() {
    if (TutorialHand* h = hand.get()) hf::Destroy(&h->gameObject());
    hand = {};
}

void TutorialStepChecker::ClickAt(const hf::GameObject& target, bool onTutorialCanvas) {
    // The offset is scaled by the hand's own canvas, so the hand has to exist before the sum is
    // made.
    if (TutorialHand* h = Hand(onTutorialCanvas)) h->ClickAnimationPos(ScreenPointOf(target) + h->FingertipOffsetPixels());
}

void TutorialStepChecker::DragBetween(const hf::GameObject& from, const hf::GameObject& to) {
    if (TutorialHand* h = Hand()) {
        hf::Vec2 offset = h->FingertipOffsetPixels();
        h->DragAnimation(ScreenPointOf(from) + offset, ScreenPointOf(to) + offset);
    }
}

void TutorialStepChecker::After(float seconds, std::function<void()> fn) {
    // There is one slot for delayed calls: a second After replaces the first if it is still
    // waiting.
    delayed_.Kill();
    delayed_ = engine().tweens().DelayedCall(seconds, std::move(fn)).SetLink(gameObject().handle());
}

void TutorialStepChecker::Complete() { TutorialManager::Instance().NextTutorial(); }

void TutorialStepChecker::SetColliders(const std::vector<hf::Ref<hf::Collider>>& colliders, bool enabled) {
    for (const auto& c : colliders)
        if (hf::Collider* collider = c.get()) collider->SetEnabled(enabled);
}

void TutorialStepChecker::SetCollider(hf::GameObject* go, bool enabled) {
    if (!go) return;
    for (hf::Collider* c : go->GetComponentsInChildren<hf::Collider>(true)) c->SetEnabled(enabled);
}

void TutorialStepChecker::PopIn(hf::GameObject* go) {
    if (!go) return;
    hf::Transform* t = &go->transform();
    // A hidden object grows from nothing; a shown one settles from where it is.
    if (!go->activeSelf()) t->SetLocalScale(hf::Vec3::Zero());
    go->SetActive(true);
    const float rest = UpgradeableSlot::kRestingScale;
    // t is a raw pointer into go, so both callbacks test ref before they use it.
    hf::Ref<hf::GameObject> ref(go);
    engine()
        .tweens()
        .To([t, ref] { return ref ? t->localScale() : hf::Vec3::Zero(); },
            [t, ref](hf::Vec3 s) {
                if (ref) t->SetLocalScale(s);
            },
            hf::Vec3{rest, rest, rest}, kPopSeconds)
        .SetLink(go->handle());
}

}  // namespace ZarnokGame::TutorialSystem
