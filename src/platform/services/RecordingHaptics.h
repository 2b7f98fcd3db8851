#pragma once
// Desktop and test haptics: nothing vibrates; each played kind is recorded and announced, so a
// front end can answer it with a small screen shake.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/core/Signal.h"
#include "platform/services/Haptics.h"

namespace hf {

class RecordingHaptics final : public Haptics {
public:
    /// Keeps the last this many kinds (the totals count everything).
    static constexpr size_t kKept = 1024;

    void Play(HapticKind kind) override;
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool enabled() const override { return enabled_; }

    /// Played kinds, oldest first (the most recent kKept).
    const std::deque<HapticKind>& played() const { return played_; }
    int64_t Count(HapticKind kind) const { return counts_[static_cast<size_t>(kind)]; }
    void Clear();

    /// Fires for every kind played while enabled (the front end's screen-shake hook).
    Signal<HapticKind> onPlayed;

private:
    bool enabled_ = true;
    std::deque<HapticKind> played_;
    std::array<int64_t, 3> counts_{};
};

}  // namespace hf
