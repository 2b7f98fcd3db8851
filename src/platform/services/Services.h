#pragma once
// The platform services the game reaches, one interface each. The app (or a test) installs the
// backends; game code reaches them through Engine::Current().services(). A slot left empty means
// the service is absent and callers skip what needs it.
//
// Services that answer later (ads, server time and the streak that rides on it, notification
// set-up, the leaderboard's animation) deliver their answers from Update, which the frame driver
// calls once per frame with the frame's unscaled delta. The arithmetic expression evaluator is not
// a service: each formula owner keeps its own (platform/services/ExpressionEvaluator.h).
//
// Members are destroyed in reverse order, so a service may keep a reference to one declared
// before it (the streak to prefs and serverTime, the leaderboard to prefs).
#include <memory>

namespace hf {

class PreferenceStore;
class SaveService;
class Analytics;
class AdMediation;
class RemoteConfig;
class LocalNotifications;
class ServerTime;
class DailyStreak;
class Leaderboard;
class Haptics;
class DeviceInfo;
class AudioBackend;

struct Services {
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    /// Delivers the services' pending answers: server time first (the streak's answers ride on it),
    /// then notifications, ads and the leaderboard. `unscaledDt` in seconds.
    void Update(float unscaledDt);

    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SaveService> saves;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<ServerTime> serverTime;
    std::unique_ptr<DailyStreak> dailyStreak;
    std::unique_ptr<Leaderboard> leaderboard;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<DeviceInfo> device;
    std::unique_ptr<AudioBackend> audio;
};

}  // namespace hf
