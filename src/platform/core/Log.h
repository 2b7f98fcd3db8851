#pragma once
// The engine log: informational lines, no levels. Every line goes to the installed sinks
// (stderr by default); tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Info(std::string_view line);

    /// Adds a sink and returns its id for RemoveSink. Sinks are called in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Turns the default stderr sink on or off (the headless runner and tests quiet it).
    static void SetStderr(bool on);
};

/// Records every log line written while it lives (test helper, also used by the app for --log).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace hf
