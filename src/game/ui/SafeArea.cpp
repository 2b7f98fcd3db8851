/*
 * Converts the device's safe area from pixels to anchor fractions of the screen.
 */
#include "game/ui/SafeArea.h"

#include <algorithm>

#include "game/framework/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/RectTransform.h"

void SafeArea::Apply() {
    auto* rect = GetComponent<hf::RectTransform>();
    const hf::DeviceInfo* device = Platform::Device();
    if (!rect || !device) return;
    hf::Vec2 screen = device->screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    hf::ScreenRect safe = device->safeArea();
    rect->anchorMin = {safe.x / screen.x, safe.y / screen.y};
    // Screen height 2000, safe area from 0 to 1900, topAllowance 60: the inset is 100, top becomes
    // 40 and the upper anchor 0.98.
    const float top = std::max(0.0f, screen.y - (safe.y + safe.height) - std::max(0.0f, topAllowance));
    rect->anchorMax = {(safe.x + safe.width) / screen.x, (screen.y - top) / screen.y};
}
