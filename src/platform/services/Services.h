#pragma once
// The platform services the game reaches, one interface each. The app (or a test) installs the
// backends; game code reaches them through Engine::Current().services(). A slot left empty means
// the service is absent and callers skip what needs it.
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
