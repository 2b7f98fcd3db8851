/*
 * Queues time requests and answers them together on the next Update, so no callback runs inside
 * Fetch.
 */
#include "platform/services/ClockServerTime.h"

#include <utility>

#include "platform/core/Log.h"

namespace hf {

ClockServerTime::ClockServerTime(const Clock& clock, ServerTimeSettings settings)
    : clock_(clock), settings_(settings) {}

void ClockServerTime::Fetch(Callback onAnswer) { pending_.push_back(std::move(onAnswer)); }

void ClockServerTime::Update(float) {
    if (pending_.empty()) return;
    // Fetches made from inside an answer are answered next frame.
    auto answering = std::exchange(pending_, {});
    // Stays empty when offline. Otherwise one reading serves the whole batch: with an offset of
    // 3600, each callback gets the clock's time plus one hour.
    std::optional<WallTime> now;
    if (settings_.offline)
        Log::Info("ServerTime: offline, the time is not available");
    else
        now = clock_.UtcNow() + std::chrono::seconds(settings_.offsetSeconds);
    for (auto& answer : answering)
        if (answer) answer(now);
}

}  // namespace hf
