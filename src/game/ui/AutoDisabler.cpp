/*
 * OnEnable schedules a delayed call linked to the object, and its callback checks the reference
 * before deactivating.
 */
#include "game/ui/AutoDisabler.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

void AutoDisabler::OnEnable() {
    hf::Ref<hf::GameObject> object(&gameObject());
    engine()
        .tweens()
        .DelayedCall(delay, [object] {
            if (object) object->SetActive(false);
        })
        .SetLink(gameObject().handle());
}
