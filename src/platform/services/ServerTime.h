#pragma once
// The server-time retriever: a trusted current time (UTC), asked for and answered later.
#include <functional>
#include <optional>

#include "platform/core/Clock.h"

namespace hf {

class ServerTime {
public:
    /// The current UTC time, or nullopt when no trusted time could be obtained.
    using Callback = std::function<void(std::optional<WallTime> utcNow)>;

    virtual ~ServerTime() = default;
    /// Asks for the time. The answer comes exactly once, on the main thread, from a later Update.
    virtual void Fetch(Callback onAnswer) = 0;
    /// Delivers answers. Called once per frame by the frame driver (Services::Update), never by game code.
    virtual void Update(float unscaledDt) = 0;
};

}  // namespace hf
