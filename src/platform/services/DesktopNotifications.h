#pragma once
// Desktop local notifications: nothing reaches the desktop; the schedule is kept so that the game,
// a debugging view or a test can show it, and each notification scheduled is logged. With a file,
// the schedule is also written there (JSON, replaced whole) for the player to see: by the next
// Update after a change, so a burst of changes in one frame writes it once, and on destruction.
// Channels: "mainNotifChannel", "offlineEarningNotifChannel".
#include <filesystem>
#include <vector>

#include "platform/services/LocalNotifications.h"

namespace hf {

class DesktopNotifications final : public LocalNotifications {
public:
    /// `clock` dates the schedule and must outlive this object.
    explicit DesktopNotifications(const Clock& clock, std::filesystem::path file = {});
    ~DesktopNotifications() override;

    void AddInitializedCallback(InitializedCallback callback) override;
    void CancelAll() override;
    void Schedule(std::string_view title, std::string_view text, std::string_view channel, int id, int hours,
                  int minutes, int seconds) override;
    std::vector<ScheduledNotification> Scheduled() const override;
    /// The first Update initialises the service (always successfully) and calls the callbacks.
    void Update(float unscaledDt) override;

    bool initialized() const { return initialized_; }
    static bool IsKnownChannel(std::string_view channel);

private:
    void Write();

    const Clock& clock_;
    std::filesystem::path file_;
    bool initialized_ = false;
    bool unwritten_ = false;  // the schedule changed since the file was written
    std::vector<InitializedCallback> waiting_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace hf
