/*
 * Writes each line to stderr, unless that is turned off, and then to the sinks kept in one shared
 * state. LogCapture is such a sink, registered by its constructor and removed by id in its
 * destructor.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace hf {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
};

// Built on first use, so static initializers elsewhere can log too.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view line) {
    auto& s = State();
    if (s.toStderr) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // Copy: a sink may remove itself (a capture going out of scope inside a callback).
    auto sinks = s.sinks;
    // A sink added during this loop gets its first line from the next call.
    for (auto& e : sinks) e.sink(line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& v = State().sinks;
    std::erase_if(v, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderr(bool on) { State().toStderr = on; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must not move.
    id_ = Log::AddSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace hf
