#pragma once
// The reminders: every time the notification service initialises (each game start), everything
// pending is cancelled and the four reminders are scheduled again from that moment, so playing
// at least once a day keeps pushing them into the future.
#include "game/framework/SingletonComponent.h"

class NotificationManager final : public ZarnokGame::Singleton::SingletonComponent<NotificationManager> {
public:
    struct Reminder {
        const char* title;
        const char* text;
        /// What a Turkish device shows.
        const char* titleTr;
        const char* textTr;
        const char* channel;
        int hours;
    };
    /// In scheduling order.
    static const Reminder kReminders[4];

    void OnInitialized(bool success);

    void Start() override;
};
