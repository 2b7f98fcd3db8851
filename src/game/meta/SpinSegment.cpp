/*
 * Reads the image's screen rectangle anew on each call, so the result follows the image when it
 * moves.
 */
#include "game/meta/SpinSegment.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

hf::Vec3 SpinSegment::imagePosition() const {
    if (hf::RectTransform* r = image.get()) {
        hf::Vec2 c = r->screenRect().center();
        return {c.x, c.y, 0};
    }
    return transform().position();
}
