#pragma once
// Named clips for the whole run. Standard() synthesises the game's sounds at start-up:
// "pop", "merge", "coin", "hit", "spawn", "click", "success", "fail", "build", "buy", "drop",
// "win", "lose", "rank", "pick", "spin", "whoosh" (all under a second, deterministic).
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hf {

class ClipLibrary {
public:
    static ClipLibrary Standard();

    /// Adds or replaces the clip under its own name.
    void Add(AudioClipRef clip);
    /// The clip of that name, or null (logged, naming the clip).
    AudioClipRef Get(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> names() const;
    size_t size() const { return clips_.size(); }

private:
    std::vector<AudioClipRef> clips_;
};

}  // namespace hf
