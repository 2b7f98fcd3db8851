/*
 * Packs the shown items into a bit mask each frame and moves them only when the mask changes.
 */
#include "game/ui/ButtonRow.h"

#include "platform/core/GameObject.h"

void ButtonRow::LateUpdate() {
    uint64_t shown = 0;
    int count = 0;
    for (size_t i = 0; i < items.size() && i < 64; ++i)
        if (hf::RectTransform* r = items[i].get(); r && r->gameObject().activeSelf()) {
            shown |= uint64_t(1) << i;
            ++count;
        }
    if (shown == laidOut_) return;
    laidOut_ = shown;
    int at = 0;
    for (size_t i = 0; i < items.size() && i < 64; ++i) {
        if (!(shown >> i & 1)) continue;
        hf::RectTransform* r = items[i].get();
        r->anchorMin.x = r->anchorMax.x = 0.5f;
        // Three shown items land at -365, 0 and 365 with the default pitch, two at -182.5 and
        // 182.5.
        r->anchoredPosition.x = (float(at++) - float(count - 1) / 2) * pitch;
    }
}
