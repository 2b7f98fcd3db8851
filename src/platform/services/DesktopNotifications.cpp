/*
 * Keeps a schedule of notifications in memory, ordered by due time, and mirrors it to a JSON file.
 * Schedule and CancelAll only change the list and mark it unwritten; the next Update, or the
 * destructor, does the writing, so many changes in one frame cost one write. Update also answers
 * the callbacks waiting for initialisation.
 */
#include "platform/services/DesktopNotifications.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Json.h"

namespace hf {

DesktopNotifications::DesktopNotifications(const Clock& clock, std::filesystem::path file)
    : clock_(clock), file_(std::move(file)) {}

DesktopNotifications::~DesktopNotifications() { Write(); }

void DesktopNotifications::Write() {
    // The flag is cleared before the attempt, so a failed write is not repeated until the schedule
    // changes again. With an empty path nothing is written.
    if (file_.empty() || !std::exchange(unwritten_, false)) return;
    nlohmann::json list = nlohmann::json::array();
    for (const ScheduledNotification& n : scheduled_)
        list.push_back({{"id", n.id}, {"title", n.title}, {"text", n.text}, {"channel", n.channel},
                        {"due", FormatIso(n.due) + "Z"}});
    // Written beside and renamed over, so a kill leaves the old schedule or the new one.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        // The stream lives only in this block, so the file is closed before the rename.
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"scheduled", list}}.dump(2) << '\n';
        if (!out) {
            Log::Info("Notifications: cannot write " + temp.string() + "; the schedule stays in memory only.");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) Log::Info("Notifications: cannot replace " + file_.string() + ": " + ec.message());
}

bool DesktopNotifications::IsKnownChannel(std::string_view channel) {
    return channel == "mainNotifChannel" || channel == "offlineEarningNotifChannel";
}

void DesktopNotifications::AddInitializedCallback(InitializedCallback callback) {
    // Empty callbacks are dropped here because calling an empty std::function throws.
    if (callback) waiting_.push_back(std::move(callback));
}

void DesktopNotifications::CancelAll() {
    scheduled_.clear();
    unwritten_ = true;
}

// An id already in the list is not replaced; both entries stay.
void DesktopNotifications::Schedule(std::string_view title, std::string_view text, std::string_view channel, int id,
                                    int hours, int minutes, int seconds) {
    if (!IsKnownChannel(channel)) {
        Log::Info("Notifications: unknown channel \"" + std::string(channel) + "\"; \"" + std::string(title) +
                  "\" is not scheduled");
        return;
    }
    // Widened before multiplying, since 600000 hours in seconds would overflow a 32-bit int. 1
    // hour, 30 minutes and 15 seconds give 5415; a negative total is raised to 0 below, making it
    // due now.
    int64_t after = int64_t(hours) * 3600 + int64_t(minutes) * 60 + int64_t(seconds);
    ScheduledNotification n{id, std::string(title), std::string(text), std::string(channel),
                            clock_.UtcNow() + std::chrono::seconds(std::max<int64_t>(0, after))};
    // Kept sorted; a later one with the same due time goes after the earlier ones.
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), n.due,
                               [](WallTime due, const ScheduledNotification& s) { return due < s.due; });
    // Logged before the insert, which moves the strings out of n.
    Log::Info("Notifications: \"" + n.title + "\" on " + n.channel + " at " + FormatIso(n.due) + " UTC");
    scheduled_.insert(at, std::move(n));
    unwritten_ = true;
}

std::vector<ScheduledNotification> DesktopNotifications::Scheduled() const { return scheduled_; }

void DesktopNotifications::Update(float) {
    Write();
    initialized_ = true;
    if (waiting_.empty()) return;
    // The list is swapped out first, so a callback may register another one without disturbing
    // this loop; the new one is called on the next Update.
    for (auto& callback : std::exchange(waiting_, {})) callback(true);
}

}  // namespace hf
