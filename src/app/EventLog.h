#pragma once
// Writes every event-bus dispatch as one JSON line: frame, game time, name, payload kind, payload.
#include <filesystem>
#include <fstream>

namespace app {

class EventLog {
public:
    /// Starts observing the bus. `ok()` is false when the file cannot be written.
    explicit EventLog(const std::filesystem::path& file);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    bool ok() const { return bool(out_); }

private:
    std::ofstream out_;
};

}  // namespace app
