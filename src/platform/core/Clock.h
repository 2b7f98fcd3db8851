#pragma once
// The wall clock behind an interface, so offers, daily spins and offline earnings can be tested
// and simulated. Game code never reads the machine's clock directly.
#include <chrono>
#include <cstdint>
#include <string>

namespace hf {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime UtcNow() const = 0;
    /// Offset of local time from UTC, minutes.
    virtual int LocalOffsetMinutes() const = 0;
    WallTime LocalNow() const { return UtcNow() + std::chrono::minutes(LocalOffsetMinutes()); }
    int64_t UnixSeconds() const;
};

/// The machine's clock.
class SystemClock final : public Clock {
public:
    WallTime UtcNow() const override;
    int LocalOffsetMinutes() const override;
};

/// A clock that moves only when told to: tests and the headless runner.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(WallTime start = WallTime(std::chrono::milliseconds(1767225600000)),  // 2026-01-01
                            int offsetMinutes = 0)
        : now_(start), offset_(offsetMinutes) {}
    WallTime UtcNow() const override { return now_; }
    int LocalOffsetMinutes() const override { return offset_; }
    void Set(WallTime t) { now_ = t; }
    void Advance(std::chrono::milliseconds d) { now_ += d; }
    void AdvanceSeconds(double s) { now_ += std::chrono::milliseconds(int64_t(s * 1000.0)); }

private:
    WallTime now_;
    int offset_;
};

/// "YYYY-MM-DDTHH:MM:SS" of a wall time (no zone suffix).
std::string FormatIso(WallTime t);

}  // namespace hf
