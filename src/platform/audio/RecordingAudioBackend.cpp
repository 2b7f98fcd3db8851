/*
 * Each play refreshes the state held for its source and, while there is room, appends a flattened
 * copy of the request to a log. The query methods then filter that log or look up a source's
 * state, and hand back copies.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace hf {

void RecordingAudioBackend::Play(const AudioPlayRequest& request) {
    ++totalPlays_;
    SetSourceState(request.source, request.state);
    // The count and the source's state are already updated, so a full log loses just the entry:
    // with capacity 2, a third play leaves two entries but totalPlays() of 3.
    if (entries_.size() >= capacity_) return;
    // A play without a clip is logged under an empty name.
    entries_.push_back({.clip = request.clip ? request.clip->name() : std::string(),
                        .pitch = request.state.pitch,
                        .volume = request.state.volume * request.volumeScale,
                        .muted = request.state.mute,
                        .oneShot = request.oneShot,
                        .source = request.source,
                        .time = request.time});
}

void RecordingAudioBackend::SetSourceState(uint32_t source, const AudioSourceState& state) {
    for (auto& [id, s] : states_)
        if (id == source) {
            s = state;
            return;
        }
    states_.emplace_back(source, state);
}

void RecordingAudioBackend::Stop(uint32_t) { ++stops_; }

std::vector<RecordingAudioBackend::Entry> RecordingAudioBackend::Audible() const {
    std::vector<Entry> out;
    for (auto& e : entries_)
        if (e.audible()) out.push_back(e);
    return out;
}

std::vector<std::string> RecordingAudioBackend::AudibleClips() const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.audible()) out.push_back(e.clip);
    return out;
}

AudioSourceState RecordingAudioBackend::LastState(uint32_t source) const {
    for (auto& [id, s] : states_)
        if (id == source) return s;
    return {};
}

void RecordingAudioBackend::Clear() {
    entries_.clear();
    states_.clear();
    totalPlays_ = 0;
    stops_ = 0;
}

}  // namespace hf
