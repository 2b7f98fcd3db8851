/*
 * Tweens a cloud's anchored position towards a target, killing the previous move first so that two
 * tweens never write the same position.
 */
#include "game/framework/Cloud.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

void Cloud::MoveTo(hf::Vec2 to, hf::Ease ease) {
    auto* rect = GetComponent<hf::RectTransform>();
    if (!rect) return;
    move_.Kill();
    // The lambdas outlive this call, so they hold a Ref, tested on each use, not the raw pointer.
    hf::Ref<hf::RectTransform> ref(rect);
    move_ = engine()
                .tweens()
                .To([ref] { return ref ? ref->anchoredPosition : hf::Vec2{}; },
                    [ref](hf::Vec2 p) {
                        if (ref) ref->anchoredPosition = p;
                    },
                    to, delay)
                .SetEase(ease)
                .SetUnscaled()
                .SetTarget(rect)
                .SetLink(rect->handle());
}

void Cloud::StopMove() { move_.Kill(); }
