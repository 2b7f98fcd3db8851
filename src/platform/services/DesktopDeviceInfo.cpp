/*
 * Holds device facts that callers set, and corrects them on the way in, so the getters can return
 * stored values as they are. Languages pass through one normaliser, and safe areas are clipped
 * against the current screen.
 */
#include "platform/services/DesktopDeviceInfo.h"

#include <algorithm>

namespace hf {
namespace {

// Lowercases leading ASCII letters and stops at the first other character, so "TR_tr" gives "tr".
// Anything but two or three letters, such as "english", becomes "en".
std::string NormalisedCode(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c < 'a' || c > 'z') break;
        out += c;
    }
    return out.size() >= 2 && out.size() <= 3 ? out : "en";
}

}  // namespace

std::string LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    for (std::string_view locale : {lcAll, lcMessages, lang}) {
        if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) continue;
        // The first usable variable settles it, even if its value normalises to "en".
        return NormalisedCode(locale);
    }
    return "en";
}

DesktopDeviceInfo::DesktopDeviceInfo(std::string language, Vec2 screenSize) {
    SetLanguage(std::move(language));
    SetScreenSize(screenSize);
}

void DesktopDeviceInfo::SetLanguage(std::string language) { language_ = NormalisedCode(language); }

void DesktopDeviceInfo::SetScreenSize(Vec2 size) {
    screen_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    // Discards any earlier safe area, so set the screen size before the safe area or insets.
    safe_ = {0, 0, screen_.x, screen_.y};
}

void DesktopDeviceInfo::SetSafeArea(ScreenRect area) {
    float x0 = std::clamp(area.x, 0.0f, screen_.x), y0 = std::clamp(area.y, 0.0f, screen_.y);
    // Clamping the far edge from x0 keeps the width from going negative. An x of -50 with width
    // 200 leaves 0 to 150.
    float x1 = std::clamp(area.x + std::max(0.0f, area.width), x0, screen_.x);
    float y1 = std::clamp(area.y + std::max(0.0f, area.height), y0, screen_.y);
    safe_ = {x0, y0, x1 - x0, y1 - y0};
}

void DesktopDeviceInfo::SetSafeInsets(float left, float top, float right, float bottom) {
    // The bottom inset serves as y, so the rectangle is measured from the bottom edge up.
    SetSafeArea({left, bottom, screen_.x - left - right, screen_.y - top - bottom});
}

}  // namespace hf
