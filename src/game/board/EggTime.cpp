/*
 * Shows progress on a fill image, driven either by values from a caller or by its own linear
 * tween; reaching 1 hides the background object.
 */
#include "game/board/EggTime.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

void EggTime::OpenEggTimer() {
    if (hf::GameObject* bg = eggTimeBG.get()) bg->SetActive(true);
}

void EggTime::UpdateTimer(float t) {
    if (hf::Image* fill = eggTimer.get()) fill->SetFillAmount(t);
    if (t >= 1)
        if (hf::GameObject* bg = eggTimeBG.get()) bg->SetActive(false);
}

void EggTime::StartTimer() {
    // A restart drops the earlier tween first, so two tweens never write the fill together.
    timer_.Kill();
    timer_ = engine().tweens().Virtual(0, 1, time, [this](float t) { UpdateTimer(t); })
                 .SetEase(hf::Ease::Linear)
                 .SetLink(gameObject().handle())
                 .OnComplete([this] { UpdateTimer(1); });
}

void EggTime::OnDestroy() { timer_.Kill(); }
