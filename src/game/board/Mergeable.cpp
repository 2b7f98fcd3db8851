/*
 * Stops the feedback tween, then lets the base class disconnect its touch handlers.
 */
#include "game/board/Mergeable.h"

void Mergeable::OnDestroy() {
    tween.Kill();
    Placeable::OnDestroy();
}
