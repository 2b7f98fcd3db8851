#pragma once
// Desktop analytics: every event appended as one JSON line to a file in the data folder.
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
    /// `clock` stamps each line and must outlive this object. Failing to open the file is logged
    /// once; events are then dropped.
    JsonLinesAnalytics(const std::filesystem::path& file, const Clock& clock);
    void ProgressionEvent(ProgressionStatus status, std::string_view level, std::string_view subLevel,
                          int score) override;
    void DesignEvent(std::string_view name) override;
    void DesignEvent(std::string_view name, float value) override;

private:
    void Write(const std::string& line);
    std::ofstream out_;
    const Clock& clock_;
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
