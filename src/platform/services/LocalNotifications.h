#pragma once
// The local notification service: reminders scheduled on named channels, shown by the device later.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"

namespace hf {

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channel;
    WallTime due;  ///< UTC
};

class LocalNotifications {
public:
    using InitializedCallback = std::function<void(bool success)>;

    virtual ~LocalNotifications() = default;

    /// Calls `callback` once when the service has initialised, on the main thread from a later
    /// Update; added after initialisation, it is called on the next Update.
    virtual void AddInitializedCallback(InitializedCallback callback) = 0;
    virtual void CancelAll() = 0;
    /// Schedules a notification `hours`:`minutes`:`seconds` from now (a negative total counts as 0)
    /// on a configured channel. Notifications sharing an id coexist. An unknown channel is logged
    /// and nothing is scheduled.
    virtual void Schedule(std::string_view title, std::string_view text, std::string_view channel, int id,
                          int hours, int minutes, int seconds) = 0;
    /// Everything scheduled and not cancelled, by due time (then in scheduling order).
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;

    /// Called once per frame by the frame driver (Services::Update), never by game code.
    virtual void Update(float unscaledDt) = 0;
};

}  // namespace hf
