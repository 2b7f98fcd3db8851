/*
 * Builds one endless sequence of two eased rotation tweens, to max and then to min, and kills it
 * with the component.
 */
#include "game/village/Lantern.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

void Lantern::Start() {
    hf::GameObject* go = lantern.get();
    if (!go) return;
    hf::Transform& t = go->transform();
    auto swing = [&t](float degrees) {
        return hf::Engine::Current()
            .tweens()
            .To([&t] { return t.localRotation(); }, [&t](hf::Quat q) { t.SetLocalRotation(q); },
                hf::Quat::Euler({0, 0, degrees}), kSwingTime)
            .SetEase(hf::Ease::InOutQuad);
    };
    sequence_ = engine().tweens().NewSequence();
    sequence_.Append(swing(max)).Append(swing(min)).SetLoops(-1);
    // The tweens hold a reference to the lantern's transform, so the sequence is tied to that
    // object, which may be another than this one.
    sequence_.SetLink(go->handle());
}

void Lantern::OnDestroy() { sequence_.Kill(); }
