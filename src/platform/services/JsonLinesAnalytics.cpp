/*
 * Turns each analytics event into a JSON object stamped with UTC time and appends it to a file.
 * The event methods build the object and pass its text to Write, which drops it if the stream has
 * failed.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace hf {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enumerators.
    return "start";
}

// Append mode keeps the lines of earlier runs.
JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file, const Clock& clock)
    : out_(file, std::ios::app), clock_(clock) {
    if (!out_) Log::Info("Analytics: cannot open " + file.string() + "; analytics events are not recorded.");
}

void JsonLinesAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view level,
                                          std::string_view subLevel, int score) {
    nlohmann::json j{{"time", FormatIso(clock_.UtcNow())},
                     {"type", "progression"},
                     {"status", ToString(status)},
                     {"level", level},
                     {"subLevel", subLevel},
                     {"score", score}};
    // dump() without an indent escapes line breaks inside strings, so an event stays on one line.
    Write(j.dump());
}

void JsonLinesAnalytics::DesignEvent(std::string_view name) {
    nlohmann::json j{{"time", FormatIso(clock_.UtcNow())}, {"type", "design"}, {"name", name}};
    Write(j.dump());
}

void JsonLinesAnalytics::DesignEvent(std::string_view name, float value) {
    nlohmann::json j{{"time", FormatIso(clock_.UtcNow())}, {"type", "design"}, {"name", name}, {"value", value}};
    Write(j.dump());
}

// Flushing after each line means events already written survive a crash of the game. A failed
// write leaves the stream in error, so later events are dropped too.
void JsonLinesAnalytics::Write(const std::string& line) {
    if (!out_) return;
    out_ << line << '\n';
    out_.flush();
}

}  // namespace hf
