#pragma once
// The haptics library: three kinds of feedback and a global switch.
#include <cstdint>

namespace hf {

enum class HapticKind : uint8_t { Success, LightImpact, SoftImpact };

class Haptics {
public:
    virtual ~Haptics() = default;

    /// Plays `kind`; does nothing while switched off.
    virtual void Play(HapticKind kind) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;

    void Success() { Play(HapticKind::Success); }
    void LightImpact() { Play(HapticKind::LightImpact); }
    void SoftImpact() { Play(HapticKind::SoftImpact); }
};

const char* ToString(HapticKind kind);

}  // namespace hf
