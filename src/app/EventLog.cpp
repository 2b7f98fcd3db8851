/*
 * Turns each observed event into one JSON object whose payload is typed by its kind. The
 * constructor truncates the file and installs a lambda that holds `this`, and the destructor takes
 * it out again, so events are logged just for the lifetime of this object.
 */
#include "app/EventLog.h"

#include <nlohmann/json.hpp>

#include "game/framework/EventManager.h"
#include "platform/engine/Engine.h"

namespace app {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::PayloadKind;

namespace {
const char* KindName(PayloadKind k) {
    switch (k) {
        case PayloadKind::None: return "none";
        case PayloadKind::Int: return "int";
        case PayloadKind::Float: return "float";
        case PayloadKind::String: return "string";
        case PayloadKind::SceneObject: return "object";
        case PayloadKind::Upgrade: return "upgrade";
        case PayloadKind::Quest: return "quest";
        case PayloadKind::Offer: return "offer";
    }
    return "none";
}
}  // namespace

EventLog::EventLog(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    // With no writable file no observer is installed, so dispatches cost nothing here.
    if (!out_) return;
    EventManager::SetObserver([this](std::string_view name, PayloadKind kind, const std::string& payload) {
        const auto& t = hf::Engine::Current().time();
        nlohmann::json line{{"frame", t.frameCount}, {"time", t.time}, {"name", name}, {"kind", KindName(kind)}};
        if (kind == PayloadKind::None) {
            line["payload"] = nullptr;
        } else if (kind == PayloadKind::Int) {
            // Numbers arrive as text: "12" is written as 12, without quotes. Text that does not
            // start with a number makes the conversion throw.
            line["payload"] = std::stoll(payload);
        } else if (kind == PayloadKind::Float) {
            line["payload"] = std::stod(payload);
        } else {
            line["payload"] = payload;
        }
        // Line by line: a run killed at any moment leaves every event before the kill.
        out_ << line.dump() << '\n' << std::flush;
    });
}

EventLog::~EventLog() {
    // Unhooked first, because the lambda writes to `out_`, which is destroyed right after this
    // body.
    EventManager::SetObserver(nullptr);
    out_.flush();
}

}  // namespace app
