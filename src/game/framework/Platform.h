#pragma once
// The one way game code reaches the platform's services. Every service is optional (tests and
// tools install only what they need), so each helper says what happens without its service;
// the accessors return nullptr then, for callers that need more than a helper gives.
#include <string>
#include <string_view>

#include "platform/services/Haptics.h"

namespace hf {
class AdMediation;
class Analytics;
class Component;
class DailyStreak;
class DeviceInfo;
class Leaderboard;
class LocalNotifications;
class RemoteConfig;
class SaveService;
class ServerTime;
}  // namespace hf

namespace Platform {

hf::AdMediation* Ads();
hf::Analytics* Analytics();
hf::DailyStreak* DailyStreak();
hf::DeviceInfo* Device();
hf::Haptics* Haptics();
hf::Leaderboard* Leaderboard();
hf::LocalNotifications* Notifications();
hf::RemoteConfig* RemoteConfig();
hf::SaveService* Saves();
hf::ServerTime* ServerTime();

/// Plays a haptic; nothing without haptics.
void Haptic(hf::HapticKind kind);
/// Writes every changed save record now, so that inside a player action's StorageTransaction
/// what the action changed commits with its charge. Nothing without the save service.
void SaveAllNow();
/// Writes the record of `component` now; nothing without the save service.
void SaveNow(hf::Component& component);
/// A rewarded video is ready for `placement`; false without ads.
bool IsRewardedReady(std::string_view placement);
/// The remote integer `key`; `fallback` when the key or the service is absent.
int RemoteInt(std::string_view key, int fallback = 0);
/// The remote text `key`; empty when the key or the service is absent.
std::string RemoteString(std::string_view key);
/// The device language ("en", "tr", ...); "en" without device facts.
std::string Language();
/// The device reads Turkish.
bool IsTurkish();

}  // namespace Platform
