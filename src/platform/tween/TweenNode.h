#pragma once
// A tween's node: what the engine keeps of one tween, delayed call, effect or sequence.
//
// Nodes are pooled and addressed by index; a node's generation grows every time it is killed,
// which is what makes handles safe. A node is split in two: `TweenHot` holds what a frame reads
// of a running tween, one cache line, so that a frame over many tweens walks little memory;
// `TweenCold` holds the setup, the callbacks and a sequence's contents. Flags in the hot part say
// when the cold part has something a frame must look at (a delay, a link, an own time scale).
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace hf {

inline constexpr uint32_t kNoNode = 0xffffffffu;

enum class NodeKind : uint8_t { Value, Effect, Call, Sequence };

// Callbacks a node has, so the hot path can skip the std::function objects in the cold part.
enum CallbackBit : uint8_t {
    kOnStart = 1,
    kOnUpdate = 2,
    kOnStepComplete = 4,
    kOnComplete = 8,
    kOnKill = 16,
};

struct alignas(64) TweenHot {
    uint32_t generation = 1;
    int pass = 0;        // index of the current loop
    float passTime = 0;  // seconds into the current loop, 0..duration
    float duration = 0;
    void* pointer = nullptr;  // the value written; nullptr: through the setter
    float start[4] = {0, 0, 0, 0};
    float change[4] = {0, 0, 0, 0};  // end − start (rotations interpolate start to end instead)
    NodeKind kind = NodeKind::Value;
    detail::ValueType valueType = detail::ValueType::Float;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    uint8_t callbacks = 0;  // CallbackBit set
    bool live : 1 = false;      // allocated and not killed
    bool updated : 1 = false;   // has had its first update (top level) or its sequence has
    bool captured : 1 = false;  // start and end values known
    bool begun : 1 = false;     // OnStart fired in this play (pass of the parent, for nested tweens)
    bool complete : 1 = false;
    bool paused : 1 = false;
    bool unscaled : 1 = false;
    bool autoKill : 1 = true;
    bool passFresh : 1 = true;  // the next sequence move starts a pass and includes time 0
    bool useCurve : 1 = false;
    bool easeParams : 1 = false;  // easeA/easeB replace the ease's defaults
    bool snapping : 1 = false;
    bool nested : 1 = false;   // has a parent sequence
    bool delayed : 1 = false;  // has a delay
    bool scaled : 1 = false;   // has a time scale other than 1
    bool watched : 1 = false;  // it or some nested tween has a link
    bool endless : 1 = false;  // loops forever
};
static_assert(sizeof(TweenHot) == 64);

struct SeqItem {
    float start = 0;
    float end = 0;             // start + length
    float length = 0;          // the part's delay plus all its loops
    uint32_t child = kNoNode;  // kNoNode: a callback at `start`
    std::function<void()> callback;
};

struct TweenCold {
    uint32_t parent = kNoNode;
    int loops = 1;  // -1 forever (top level only)
    float delay = 0;
    float delayElapsed = 0;
    float timeScale = 1;
    float easeA = 0;
    float easeB = 0;
    ObjectHandle link;
    bool nestedLinks = false;  // some nested tween has a link
    bool from = false;
    bool relative = false;
    bool prepared = false;  // sequence layout done
    detail::EffectKind effect = detail::EffectKind::Punch;
    float given[4] = {0, 0, 0, 0};  // end value, from value, punch, shake strength or jump target
    float end[4] = {0, 0, 0, 0};
    float strength = 0;
    float factor = 0;
    int count = 0;
    uint32_t seed = 0;
    float lastStart = 0;  // sequence: where Join places the next tween
    const void* target = nullptr;
    detail::RawGetter getter;
    detail::RawSetter setter;
    std::function<Vec3()> movingTarget;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    Curve curve;
    std::vector<SeqItem> items;  // sorted by start, insertion order among equals
    std::vector<float> bounds;   // sorted distinct item times, for stepping in time order
};

}  // namespace hf
