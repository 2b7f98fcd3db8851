#pragma once
// A sound: mono PCM float samples in [-1, 1] at kSampleRate. Clips are immutable once made and
// shared (std::shared_ptr<const AudioClip>), so a playing voice keeps its clip alive.
#include <memory>
#include <string>
#include <vector>

namespace hf {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    /// Seconds at pitch 1.
    float length() const { return float(samples_.size()) / float(kSampleRate); }

private:
    std::string name_;
    std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace hf
