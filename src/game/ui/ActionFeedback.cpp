/*
 * Shows short-lived reactions with objects that are hidden and reused. MoneyToast and StartBanner
 * listen for events while enabled and hide their object again by a delayed call. DamageNumbers
 * works through a static Show, which reaches the last enabled instance through gNumbers, takes the
 * next label of the ring, and has Place convert the hit's screen point and start the rise, fade
 * and punch.
 */
#include "game/ui/ActionFeedback.h"

#include <cmath>
#include <string>

#include "game/framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
// The one enabled number ring of the loaded battle; hits elsewhere (tests, other scenes) show none.
hf::Ref<DamageNumbers> gNumbers;
}  // namespace

void MoneyToast::Awake() {
    if (panel) panel->SetActive(false);
}

void MoneyToast::OnEnable() {
    EventManager::StartListening(Events::OnNotEnoughMoney, this, &MoneyToast::Show);
}

void MoneyToast::OnDisable() {
    EventManager::StopListening(Events::OnNotEnoughMoney, this, &MoneyToast::Show);
}

void MoneyToast::Show() {
    hf::GameObject* p = panel.get();
    if (!p) return;
    p->SetActive(true);
    // A repeat within 1.2 s would otherwise be hidden by the first call's timer, so the countdown
    // starts again.
    hide_.Kill();
    punch_.Kill();
    // A punch killed halfway can leave the scale off, so the new one starts from full size.
    p->transform().SetLocalScale(hf::Vec3::One());
    punch_ = hf::PunchScale(p->transform(), {0.12f, 0.12f, 0}, 0.3f, 6, 1);
    hf::Ref<hf::GameObject> ref(p);
    hide_ = engine()
                .tweens()
                .DelayedCall(
                    kShowSeconds, [ref] {
                        if (ref) ref->SetActive(false);
                    },
                    true)
                .SetLink(handle());
}

void DamageNumbers::OnEnable() {
    gNumbers = this;
    for (auto& l : labels)
        if (l) l->gameObject().SetActive(false);
}

void DamageNumbers::OnDisable() {
    // If another instance has been enabled since, gNumbers points to it and must stay.
    if (gNumbers.get() == this) gNumbers = {};
}

void DamageNumbers::Show(float amount, hf::Vec3 world, bool enemy) {
    DamageNumbers* self = gNumbers.get();
    if (!self || amount <= 0) return;
    auto screen = self->engine().input().WorldToScreenPoint(world);
    if (!screen) return;
    hf::Text* label = self->labels[size_t(self->next_)].get();
    // Moves on before the label is checked, so an empty slot costs one hit and not every later
    // one; 15 wraps to 0.
    self->next_ = (self->next_ + 1) % kCount;
    if (!label) return;
    // Whole points read best; a fraction of a point still shows as a hit.
    label->text = std::to_string(std::max(1, int(std::lround(amount))));
    // Damage dealt to enemies in gold, damage taken in red.
    label->color = enemy ? hf::Color::Rgb(0xFFE14D) : hf::Color::Rgb(0xFF5A4D);
    label->gameObject().SetActive(true);
    self->Place(*label, *screen);
}

void DamageNumbers::Place(hf::Text& label, hf::Vec3 screen) {
    auto& tweens = engine().tweens();
    hf::GameObject& go = label.gameObject();
    // A label may be reused while still floating; its old tweens would keep moving and fading it,
    // and the end of the fade would hide the new number.
    tweens.Kill(&go.transform());
    tweens.Kill(&label.color);
    auto* rect = go.GetComponent<hf::RectTransform>();
    hf::Transform* parent = go.transform().parent();
    if (!rect || !parent) return;
    hf::UIFrame frame = hf::RectTransform::FrameOf(parent->gameObject());
    if (frame.scale.x == 0 || frame.scale.y == 0) return;
    const hf::Vec2 local{(screen.x - frame.origin.x) / frame.scale.x, (screen.y - frame.origin.y) / frame.scale.y};
    // anchoredPosition counts from the anchor, so the anchor's own place in the parent is
    // subtracted: with a left edge at -500, a width of 1000 and an anchorMin.x of 0.5 it is 0.
    const hf::Vec2 anchor = frame.local.min() + hf::Vec2{frame.local.width * rect->anchorMin.x,
                                                         frame.local.height * rect->anchorMin.y};
    // A little sideways scatter, so numbers of one fight do not stack into one.
    // (From the ring position, not the game's random generator: feedback must not change the game.)
    const float jitter = float((next_ * 37) % 81 - 40);
    // Show has already advanced next_, so label 0 uses 1 and shifts by 37 - 40 = -3 units, label 1
    // by 74 - 40 = 34.
    const hf::Vec2 start = local - anchor + hf::Vec2{jitter, 0};
    rect->anchoredPosition = start;
    go.transform().SetLocalScale(hf::Vec3::One());
    hf::Ref<hf::RectTransform> r(rect);
    tweens
        .To([r] { return r ? r->anchoredPosition.y : 0.0f; },
            [r](float y) {
                if (r) r->anchoredPosition.y = y;
            },
            start.y + 150, kRiseSeconds)
        .SetTarget(&go.transform())
        .SetLink(go.handle());
    hf::Color clear = label.color;
    clear.a = 0;
    hf::Ref<hf::GameObject> ref(&go);
    tweens.To(&label.color, clear, kRiseSeconds)
        .SetEase(hf::Ease::InCubic)  // readable first, then gone
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        })
        .SetLink(go.handle());
    hf::PunchScale(go.transform(), {0.4f, 0.4f, 0}, 0.25f, 4, 1);
}

void StartBanner::Awake() {
    if (banner) banner->SetActive(false);
}

void StartBanner::OnEnable() {
    EventManager::StartListening(Events::OnGameStarted, this, &StartBanner::Show);
}

void StartBanner::OnDisable() {
    EventManager::StopListening(Events::OnGameStarted, this, &StartBanner::Show);
}

void StartBanner::Show() {
    hf::GameObject* b = banner.get();
    if (!b) return;
    b->SetActive(true);
    // Grows from a fifth of full size; OutBack overshoots a little before settling. The two-second
    // hold counts from this call, so about 1.65 s remain at rest.
    b->transform().SetLocalScale({0.2f, 0.2f, 1});
    hf::ScaleTo(b->transform(), hf::Vec3::One(), 0.35f).SetEase(hf::Ease::OutBack);
    hf::Ref<hf::GameObject> ref(b);
    engine()
        .tweens()
        .DelayedCall(
            kHoldSeconds, [ref] {
                if (ref) ref->SetActive(false);
            },
            true)
        .SetLink(handle());
}
