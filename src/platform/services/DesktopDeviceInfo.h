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
    /// The screen defaults to the UI's reference resolution with the whole screen safe.
    explicit DesktopDeviceInfo(std::string language = "en", Vec2 screenSize = {1125, 2436});

    std::string language() const override { return language_; }
    Vec2 screenSize() const override { return screen_; }
    ScreenRect safeArea() const override { return safe_; }
    bool internetReachable() const override { return reachable_; }

    void SetLanguage(std::string language);
    /// Sets the screen and makes all of it safe.
    void SetScreenSize(Vec2 size);
    /// Clipped to the screen (simulates a notch).
    void SetSafeArea(ScreenRect area);
    void SetInternetReachable(bool reachable) { reachable_ = reachable; }

private:
    std::string language_;
    Vec2 screen_;
    ScreenRect safe_;
    bool reachable_ = true;
};

}  // namespace hf
