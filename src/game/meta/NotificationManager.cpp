#include "game/meta/NotificationManager.h"
#include "game/framework/Platform.h"

#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"

const NotificationManager::Reminder NotificationManager::kReminders[4] = {
    {"Hey You!", "Village needs you! Monsters are nearby.", "mainNotifChannel", 24},
    {"Time to build your village!", "Tap to build your buildings and increase your resources!", "mainNotifChannel", 48},
    {"Enemy base detected!", "Assemble your troops and destroy the enemy. Tap to begin the attack!", "mainNotifChannel", 72},
    {"Your hero raided enemies!", "Tap to collect your offline earnings.", "offlineEarningNotifChannel", 4},
};

void NotificationManager::Start() {
    hf::LocalNotifications* service = Platform::Notifications();
    if (!service) return;
    service->AddInitializedCallback(hf::IfAlive(this, &NotificationManager::OnInitialized));
}

void NotificationManager::OnInitialized(bool success) {
    hf::Log::Info(std::string("Notifications initialized: ") + (success ? "True" : "False"));
    hf::LocalNotifications* service = Platform::Notifications();
    if (!service) return;
    service->CancelAll();
    for (const Reminder& r : kReminders) service->Schedule(r.title, r.text, r.channel, 0, r.hours, 0, 0);
}
