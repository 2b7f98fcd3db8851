/*
 * Moves a UI image along with the pointer each frame and swaps its sprite on press and release;
 * without an image it does nothing.
 */
#include "game/board/CursorScript.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void CursorScript::Update() {
    hf::Image* image = cursor.get();
    if (!image) return;
    const hf::Pointer& pointer = engine().input().pointer();
    if (auto* rect = image->GetComponent<hf::RectTransform>()) {
        hf::Canvas* canvas = image->gameObject().GetComponentInParent<hf::Canvas>();
        float scale = canvas ? canvas->scaleFactor() : 1;
        if (scale <= 0) scale = 1;
        // Dividing by the canvas scale turns screen pixels into canvas units: at scale 2, a
        // pointer at (100, 100) gives (160, 200) / 2 = (80, 100).
        rect->anchoredPosition = (pointer.position() + kOffset) / scale;
    }
    if (pointer.GetButtonDown()) image->sprite = onClick;
    if (pointer.GetButtonUp()) image->sprite = defaultCursor;
}
