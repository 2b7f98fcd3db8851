#pragma once
// Desktop server time: the engine's Clock plus an offset, answered on the next Update.
#include <cstdint>
#include <vector>

#include "platform/services/ServerTime.h"

namespace hf {

struct ServerTimeSettings {
    int64_t offsetSeconds = 0;  ///< added to the clock, to test time zones and players who come back later
    bool offline = false;       ///< every fetch fails (--offline)
};

class ClockServerTime final : public ServerTime {
public:
    /// `clock` must outlive this object.
    explicit ClockServerTime(const Clock& clock, ServerTimeSettings settings = {});

    void Fetch(Callback onAnswer) override;
    /// The time is read when the answer is delivered, not when it was asked for.
    void Update(float unscaledDt) override;

    const ServerTimeSettings& settings() const { return settings_; }
    void SetSettings(const ServerTimeSettings& settings) { settings_ = settings; }

private:
    const Clock& clock_;
    ServerTimeSettings settings_;
    std::vector<Callback> pending_;
};

}  // namespace hf
