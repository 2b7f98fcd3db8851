/*
 * Listeners run once the object is already inactive, and each call emits again.
 */
#include "game/meta/Locked.h"

#include "platform/core/GameObject.h"

void Locked::Unlock() {
    gameObject().SetActive(false);
    OnUnlock.Emit();
}
