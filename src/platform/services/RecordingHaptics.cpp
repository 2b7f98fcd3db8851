/*
 * Records each haptic kind played while enabled, in a bounded list and in running totals, then
 * announces it to listeners.
 */
#include "platform/services/RecordingHaptics.h"

namespace hf {

const char* ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::Success: return "success";
        case HapticKind::LightImpact: return "light impact";
        case HapticKind::SoftImpact: return "soft impact";
    }
    return "success";
}

void RecordingHaptics::Play(HapticKind kind) {
    if (!enabled_) return;
    // Dropping the oldest entry first keeps the list at kKept; the totals still count it.
    if (played_.size() == kKept) played_.pop_front();
    played_.push_back(kind);
    ++counts_[static_cast<size_t>(kind)];
    onPlayed.Emit(kind);
}

void RecordingHaptics::Clear() {
    played_.clear();
    counts_ = {};
}

}  // namespace hf
