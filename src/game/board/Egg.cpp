/*
 * Turns an egg on the board into a timed hatching show. Crack detaches it from its slot and from
 * touch, and Slice builds a tween sequence that steps through the child objects and feeds the
 * timer display. Both mark the egg as cracked, and that mark makes the next OnEnable restore it
 * for reuse. Speed events reach the sequence only while the egg is enabled.
 */
#include "game/board/Egg.h"

#include "game/board/EggTime.h"
#include "game/board/Placeable.h"
#include "game/framework/EventManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Draggable.h"
#include "platform/physics/Collider.h"
#include "platform/render/ShapeRenderer.h"

using ZarnokGame::EventSystem::EventManager;

void Egg::Start() { Collect(); }

// A base may crack an egg it has just created, before the egg's Start: every entry point collects.
void Egg::Collect() {
    if (collected_) return;
    collected_ = true;
    snapBack_ = GetComponent<hf::Draggable>();
    placeable_ = GetComponent<Placeable>();
    meshRenderer_ = GetComponent<hf::ShapeRenderer>();
    particle_ = gameObject().GetComponentInChildren<hf::ParticleSystem>(true);
    collider_ = GetComponent<hf::Collider>();
    graphics.clear();
    for (hf::Transform* child : transform().children()) graphics.emplace_back(&child->gameObject());
}

void Egg::OnEnable() {
    EventManager::StartListening(Events::OnSpeedChanged, this, &Egg::OnSpeedChanged);
    // An egg that was never cracked skips this, so a first enable leaves its state alone.
    if (cracked_) Restore();
}

void Egg::OnDisable() {
    EventManager::StopListening(Events::OnSpeedChanged, this, &Egg::OnSpeedChanged);
}

void Egg::OnDestroy() { sequence_.Kill(); }

void Egg::OnSpeedChanged(float speed) { sequence_.SetTimeScale(speed); }

void Egg::Crack() {
    Collect();
    cracked_ = true;
    if (Placeable* p = placeable_.get()) p->SetSlot(nullptr);
    if (hf::Draggable* d = snapBack_.get()) d->SetEnabled(false);
    if (hf::Collider* c = collider_.get()) c->SetEnabled(false);
}

void Egg::ShowStage(int hide, int show) {
    // Out-of-range indices are skipped, which lets -1 mean "no stage" and tolerates an egg with
    // fewer children.
    if (hide >= 0 && hide < int(graphics.size()))
        if (hf::GameObject* g = graphics[size_t(hide)].get()) g->SetActive(false);
    if (show >= 0 && show < int(graphics.size()))
        if (hf::GameObject* g = graphics[size_t(show)].get()) g->SetActive(true);
}

void Egg::PlayParticles(int burst) {
    hf::ParticleSystem* ps = particle_.get();
    if (!ps) return;
    if (burst > 0) ps->Emit(burst);
    ps->Play();
}

float Egg::Slice() {
    Collect();
    cracked_ = true;
    EggTime* timer = eggtime.get();
    if (playerSlot && timer) timer->OpenEggTimer();

    sequence_.Kill();
    hf::Sequence seq = engine().tweens().NewSequence();
    for (int stage = 0; stage < kStages; ++stage) {
        seq.AppendInterval(kStageSeconds);
        bool last = stage == kStages - 1;
        // Stage 0 ends at 0.5 s and swaps child 0 for child 1; stage 3 ends at 2.0 s, hides child
        // 3, shows nothing and emits 50 particles.
        seq.AppendCallback([this, stage, last] {
            ShowStage(stage, last ? -1 : stage + 1);
            PlayParticles(last ? kFinalBurst : 0);
        });
    }
    const float total = kStageSeconds * kStages;
    // Unscaled like the base's release timer, so that the two stay in step at any speed.
    seq.SetUnscaled().SetLink(gameObject().handle()).OnUpdate([this, total] {
        // Progress comes from the member, not from the local `seq`, so the assignment below must
        // come before the first update. At 1.0 s of 2.0 s the fill is 0.5.
        if (EggTime* t = eggtime.get()) t->UpdateTimer(sequence_.Elapsed() / total);
    });
    seq.OnComplete([this] {
        if (EggTime* t = eggtime.get()) t->UpdateTimer(1);
    });
    sequence_ = seq;
    return total;
}

void Egg::Restore() {
    cracked_ = false;
    playerSlot = false;
    sequence_.Kill();
    // Only the first four children are stages: child 0 is shown, 1 to 3 are hidden, and later ones
    // keep their state.
    for (size_t i = 0; i < graphics.size(); ++i)
        if (hf::GameObject* g = graphics[i].get(); g && int(i) < kStages) g->SetActive(i == 0);
    if (hf::Draggable* d = snapBack_.get()) d->SetEnabled(true);
    if (hf::Collider* c = collider_.get()) c->SetEnabled(true);
    // A value of 1 also hides the timer, in case the sequence was stopped halfway.
    if (EggTime* t = eggtime.get()) t->UpdateTimer(1);
}
