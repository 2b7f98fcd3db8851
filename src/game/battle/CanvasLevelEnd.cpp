/*
 * Runs two tweens and a scrolling texture. OnEnable starts each tween from the value its object
 * has at that moment, and OnDestroy kills them by the same transforms that OnEnable set as their
 * targets, so the two must stay in step.
 */
#include "game/battle/CanvasLevelEnd.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

void CanvasLevelEnd::OnEnable() {
    auto& tweens = engine().tweens();
    if (hf::GameObject* p = panel.get()) {
        hf::Transform* t = &p->transform();
        tweens
            .To([t] { return t->localScale().y; },
                [t](float y) {
                    hf::Vec3 s = t->localScale();
                    t->SetLocalScale({s.x, y, s.z});
                },
                1.0f, 0.5f)
            .SetTarget(t)
            .SetLink(p->handle());
    }
    if (hf::GameObject* b = button.get()) {
        if (auto* rect = b->GetComponent<hf::RectTransform>()) {
            // Captured as a checked reference, so a tween step that comes after the component is
            // gone writes nothing.
            hf::Ref<hf::RectTransform> r(rect);
            tweens
                .To([r] { return r ? r->anchoredPosition.y : 0.0f; },
                    [r](float y) {
                        if (r) r->anchoredPosition.y = y;
                    },
                    400.0f, 0.5f)
                .SetTarget(&b->transform())
                .SetLink(b->handle());
        }
    }
}

void CanvasLevelEnd::Update() {
    hf::RawImage* raw = image.get();
    if (!raw) return;
    const float t = time().time;
    // Computed from the clock, not accumulated: at t = 4 with scrollSpeed 0.5 the offset is (-1,
    // 2).
    raw->uvRect = {t * scrollSpeed * -0.5f, t * scrollSpeed, 1, 1};
}

void CanvasLevelEnd::OnDestroy() {
    if (hf::GameObject* p = panel.get()) engine().tweens().Kill(&p->transform());
    if (hf::GameObject* b = button.get()) engine().tweens().Kill(&b->transform());
}
