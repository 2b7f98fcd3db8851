/*
 * Replaces the pending local reminders with a fresh set each time the notification service reports
 * that it is initialised. Start only registers the callback; OnInitialized then clears the queue
 * and schedules the whole table in the device's language.
 */
#include "game/meta/NotificationManager.h"
#include "game/framework/Platform.h"

#include "game/meta/Localized.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"

// Hours count from the moment of scheduling, and table order is not firing order: after a 10:00
// initialisation the last entry is due at 14:00 the same day, the first at 10:00 the next day.
const NotificationManager::Reminder NotificationManager::kReminders[4] = {
    {"Hey You!", "Village needs you! Monsters are nearby.", "Hey, sen!",
     "Köyün sana ihtiyacı var! Canavarlar yakında.", "mainNotifChannel", 24},
    {"Time to build your village!", "Tap to build your buildings and increase your resources!",
     "Köyünü kurma zamanı!", "Dokun, binalarını kur ve kaynaklarını artır!", "mainNotifChannel", 48},
    {"Enemy base detected!", "Assemble your troops and destroy the enemy. Tap to begin the attack!",
     "Düşman üssü görüldü!", "Birliklerini topla ve düşmanı yok et. Saldırıyı başlatmak için dokun!",
     "mainNotifChannel", 72},
    {"Your hero raided enemies!", "Tap to collect your offline earnings.", "Kahramanın düşmana baskın yaptı!",
     "Sen yokken kazandıklarını toplamak için dokun.", "offlineEarningNotifChannel", 4},
};

void NotificationManager::Start() {
    hf::LocalNotifications* service = Platform::Notifications();
    if (!service) return;
    // IfAlive ties the callback to this object, since the service may answer after it is gone.
    service->AddInitializedCallback(hf::IfAlive(this, &NotificationManager::OnInitialized));
}

void NotificationManager::OnInitialized(bool success) {
    hf::Log::Info(std::string("Notifications initialized: ") + (success ? "True" : "False"));
    hf::LocalNotifications* service = Platform::Notifications();
    if (!service) return;
    // Cancelling has to come before the loop; afterwards it would remove the reminders just
    // scheduled.
    service->CancelAll();
    // In the device's language: the reminders are read outside the game.
    for (const Reminder& r : kReminders)
        service->Schedule(Localized(r.title, r.titleTr), Localized(r.text, r.textTr), r.channel, 0, r.hours, 0, 0);
}
