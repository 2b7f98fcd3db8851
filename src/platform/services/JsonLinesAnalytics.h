#pragma once
// Desktop analytics: every event appended as one JSON line to a file in the data folder. The file
// is kept to a bounded size: when the next line would take it past the limit, it becomes FILE.1
// (replacing the older one) and a new FILE begins, so the folder never holds more than two files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/services/Analytics.h"

namespace hf {

class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr uintmax_t kDefaultMaxBytes = 4u << 20;

    /// `clock` stamps each line and must outlive this object. Failing to open the file is logged
    /// once; events are then dropped. `maxBytes`: the size at which the file moves to FILE.1.
    JsonLinesAnalytics(const std::filesystem::path& file, const Clock& clock, uintmax_t maxBytes = kDefaultMaxBytes);
    void ProgressionEvent(ProgressionStatus status, std::string_view level, std::string_view subLevel,
                          int score) override;
    void DesignEvent(std::string_view name) override;
    void DesignEvent(std::string_view name, float value) override;

private:
    void Write(const std::string& line);
    void Rotate();

    std::filesystem::path file_;
    std::ofstream out_;
    const Clock& clock_;
    uintmax_t maxBytes_;
    uintmax_t size_ = 0;
    bool rotationFailed_ = false;
};

/// Keeps events in memory (tests).
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string kind;  // "progression" or "design"
        ProgressionStatus status{};
        std::string level, subLevel, name;
        int score = -1;
        std::optional<float> value;
    };
    void ProgressionEvent(ProgressionStatus status, std::string_view level, std::string_view subLevel,
                          int score) override {
        events.push_back({"progression", status, std::string(level), std::string(subLevel), {}, score, {}});
    }
    void DesignEvent(std::string_view name) override { events.push_back({"design", {}, {}, {}, std::string(name), -1, {}}); }
    void DesignEvent(std::string_view name, float value) override {
        events.push_back({"design", {}, {}, {}, std::string(name), -1, value});
    }
    std::vector<Event> events;
};

}  // namespace hf
