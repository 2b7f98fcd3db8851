/*
 * Turns each analytics event into one JSON object and appends it as a line to a log file. The
 * event methods build the object with a UTC time stamp and hand its text to Write, which owns the
 * size accounting. Write calls Rotate before a line that would pass the limit. If the file cannot
 * be opened, the stream stays in a failed state and later writes return at once.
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
    // Reached only by a value outside the three enumerators.
    return "start";
}

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file, const Clock& clock, uintmax_t maxBytes)
    : file_(file), out_(file, std::ios::app), clock_(clock), maxBytes_(maxBytes) {
    if (!out_) {
        Log::Info("Analytics: cannot open " + file.string() + "; analytics events are not recorded.");
        return;
    }
    // The stream appends, so the count starts from what earlier runs left in the file.
    std::error_code ec;
    size_ = std::filesystem::file_size(file, ec);
    if (ec) size_ = 0;
}

void JsonLinesAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view level,
                                          std::string_view subLevel, int score) {
    nlohmann::json j{{"time", FormatIso(clock_.UtcNow())},
                     {"type", "progression"},
                     {"status", ToString(status)},
                     {"level", level},
                     {"subLevel", subLevel},
                     {"score", score}};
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

void JsonLinesAnalytics::Rotate() {
    // Closed before the rename because some platforms refuse to move an open file.
    out_.close();
    std::filesystem::path older = file_;
    older += ".1";
    std::error_code ec;
    std::filesystem::rename(file_, older, ec);
    if (ec) {
        // Keep every event rather than drop any: the file grows on, and this is said once.
        rotationFailed_ = true;
        Log::Info("Analytics: cannot move " + file_.string() + " to " + older.string() + " (" + ec.message() +
                  "); it grows past its limit.");
        out_.open(file_, std::ios::app);
        return;
    }
    out_.open(file_, std::ios::trunc);
    size_ = 0;
    if (!out_) Log::Info("Analytics: cannot open " + file_.string() + "; analytics events are not recorded.");
}

void JsonLinesAnalytics::Write(const std::string& line) {
    if (!out_) return;
    const uintmax_t bytes = line.size() + 1;
    // With a limit of 100 and 90 bytes counted, a 10-character line needs 11 with its newline and
    // rotates first; 9 characters still fit. An empty file never rotates, so an oversized line is
    // written whole.
    if (size_ > 0 && size_ + bytes > maxBytes_ && !rotationFailed_) {
        Rotate();
        if (!out_) return;
    }
    out_ << line << '\n';
    out_.flush();
    size_ += bytes;
}

}  // namespace hf
