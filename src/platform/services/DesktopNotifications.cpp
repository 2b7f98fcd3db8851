#include "platform/services/DesktopNotifications.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace hf {

DesktopNotifications::DesktopNotifications(const Clock& clock) : clock_(clock) {}

bool DesktopNotifications::IsKnownChannel(std::string_view channel) {
    return channel == "mainNotifChannel" || channel == "offlineEarningNotifChannel";
}

void DesktopNotifications::AddInitializedCallback(InitializedCallback callback) {
    if (callback) waiting_.push_back(std::move(callback));
}

void DesktopNotifications::CancelAll() { scheduled_.clear(); }

void DesktopNotifications::Schedule(std::string_view title, std::string_view text, std::string_view channel, int id,
                                    int hours, int minutes, int seconds) {
    if (!IsKnownChannel(channel)) {
        Log::Info("Notifications: unknown channel \"" + std::string(channel) + "\"; \"" + std::string(title) +
                  "\" is not scheduled");
        return;
    }
    int64_t after = int64_t(hours) * 3600 + int64_t(minutes) * 60 + int64_t(seconds);
    ScheduledNotification n{id, std::string(title), std::string(text), std::string(channel),
                            clock_.UtcNow() + std::chrono::seconds(std::max<int64_t>(0, after))};
    // Kept sorted; a later one with the same due time goes after the earlier ones.
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), n.due,
                               [](WallTime due, const ScheduledNotification& s) { return due < s.due; });
    scheduled_.insert(at, std::move(n));
}

std::vector<ScheduledNotification> DesktopNotifications::Scheduled() const { return scheduled_; }

void DesktopNotifications::Update(float) {
    initialized_ = true;
    if (waiting_.empty()) return;
    for (auto& callback : std::exchange(waiting_, {})) callback(true);
}

}  // namespace hf
