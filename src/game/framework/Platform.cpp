/*
 * Gives game code one place to reach the engine's installed services. Each accessor looks the
 * service up anew and returns a plain pointer, null when that service is absent, so callers must
 * test it. The helpers below do that test themselves and fall back to doing nothing or to a
 * neutral answer.
 */
#include "game/framework/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/SaveService.h"

namespace Platform {
namespace {
hf::Services& Installed() {
    return hf::Engine::Current().services();
}
}  // namespace

hf::AdMediation* Ads() {
    return Installed().ads.get();
}
hf::Analytics* Analytics() {
    return Installed().analytics.get();
}
hf::DailyStreak* DailyStreak() {
    return Installed().dailyStreak.get();
}
hf::DeviceInfo* Device() {
    return Installed().device.get();
}
hf::Haptics* Haptics() {
    return Installed().haptics.get();
}
hf::Leaderboard* Leaderboard() {
    return Installed().leaderboard.get();
}
hf::LocalNotifications* Notifications() {
    return Installed().notifications.get();
}
hf::RemoteConfig* RemoteConfig() {
    return Installed().remoteConfig.get();
}
hf::SaveService* Saves() {
    return Installed().saves.get();
}
hf::ServerTime* ServerTime() {
    return Installed().serverTime.get();
}

void Haptic(hf::HapticKind kind) {
    if (hf::Haptics* haptics = Haptics()) haptics->Play(kind);
}

void SaveAllNow() {
    if (hf::SaveService* saves = Saves()) saves->SaveAll();
}

void SaveNow(hf::Component& component) {
    if (hf::SaveService* saves = Saves()) saves->SaveNow(component);
}

// False without an ad service, so callers need no separate check.
bool IsRewardedReady(std::string_view placement) {
    const hf::AdMediation* ads = Ads();
    return ads && ads->IsRewardedReady(placement);
}

// The fallback serves twice: returned directly without a service, and otherwise handed to GetInt.
int RemoteInt(std::string_view key, int fallback) {
    const hf::RemoteConfig* remote = RemoteConfig();
    return remote ? remote->GetInt(key, fallback) : fallback;
}

std::string RemoteString(std::string_view key) {
    const hf::RemoteConfig* remote = RemoteConfig();
    return remote ? remote->GetString(key) : std::string();
}

std::string Language() {
    const hf::DeviceInfo* device = Device();
    return device ? device->language() : "en";
}

// Matches the exact code "tr" only. Without device information the answer is false, in line with
// Language(), which then reports "en".
bool IsTurkish() {
    const hf::DeviceInfo* device = Device();
    return device && device->language() == "tr";
}

}  // namespace Platform
