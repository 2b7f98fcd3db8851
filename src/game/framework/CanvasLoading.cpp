/*
 * Moves a set of clouds between their open and closed positions and times scene switches; clouds
 * still moving are stopped on destruction.
 */
#include "game/framework/CanvasLoading.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

void CanvasLoading::Start() { Open(); }

void CanvasLoading::Open() {
    for (auto& c : clouds)
        if (c) c->MoveTo(c->openPos, hf::Ease::InBack);
}

void CanvasLoading::Close() {
    for (auto& c : clouds)
        if (c) c->MoveTo(c->closePos, hf::Ease::OutBack);
}

void CanvasLoading::OnDestroy() {
    for (auto& c : clouds)
        if (c) c->StopMove();
}

void CanvasLoading::CloseThen(std::function<void()> next) {
    hf::Engine& engine = hf::Engine::Current();
    if (auto* curtain = engine.FindObjectOfType<CanvasLoading>()) curtain->Close();
    // Scheduled on the engine, so `next` runs even in a scene without a curtain.
    engine.tweens().DelayedCall(kSceneSwitchDelay, std::move(next));
}
