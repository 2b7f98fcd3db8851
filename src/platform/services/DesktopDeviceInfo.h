#pragma once
// Desktop device facts, all given by the app at start-up (which reads the environment and the
// window) and settable while the game runs; nothing here reads the machine.
#include <string>
#include <string_view>

#include "platform/services/DeviceInfo.h"

namespace hf {

/// The language code of a POSIX locale: the first of `lcAll`, `lcMessages`, `lang` that is set and
/// not "C" or "POSIX" decides ("tr_TR.UTF-8" -> "tr"); "en" when none does.
std::string LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

class DesktopDeviceInfo final : public DeviceInfo {
public:
    /// The phone the desktop stands in for: the UI's reference resolution.
    static constexpr Vec2 kPhoneScreen{1125, 2436};

    /// The whole screen is safe until SetSafeArea says otherwise.
    explicit DesktopDeviceInfo(std::string language = "en", Vec2 screenSize = kPhoneScreen);

    std::string language() const override { return language_; }
    Vec2 screenSize() const override { return screen_; }
    ScreenRect safeArea() const override { return safe_; }
    bool internetReachable() const override { return reachable_; }

    void SetLanguage(std::string language);
    /// Sets the screen and makes all of it safe.
    void SetScreenSize(Vec2 size);
    /// Clipped to the screen (simulates a notch).
    void SetSafeArea(ScreenRect area);
    /// The safe area left by insets from each edge, in screen pixels.
    void SetSafeInsets(float left, float top, float right, float bottom);
    void SetInternetReachable(bool reachable) { reachable_ = reachable; }

private:
    std::string language_;
    Vec2 screen_;
    ScreenRect safe_;
    bool reachable_ = true;
};

}  // namespace hf
