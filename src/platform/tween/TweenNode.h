#pragma once
// A tween's node: what the engine keeps of one tween, delayed call, effect or sequence.
//
// Nodes are pooled and addressed by index; a node's generation grows every time it is killed,
// which is what makes handles safe.
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace hf {

inline constexpr uint32_t kNoNode = 0xffffffffu;

struct TweenNode;
/// Delay plus all loops of a finite tween (one loop when it loops forever).
float FullLength(const TweenNode& n);

enum class NodeKind : uint8_t { Value, Effect, Call, Sequence };
enum class EffectKind : uint8_t { Punch, Shake, Jump };
enum class WriteKind : uint8_t { Float, Int, Vec2, Vec3, Color, Quat, Setter };

struct SeqItem {
    float start = 0;
    float end = 0;             // start + length
    float length = 0;          // the part's delay plus all its loops
    uint32_t child = kNoNode;  // kNoNode: a callback at `start`
    std::function<void()> callback;
};

// Callbacks a node has, so the hot path can skip the std::function objects in the cold part.
enum CallbackBit : uint8_t {
    kOnStart = 1,
    kOnUpdate = 2,
    kOnStepComplete = 4,
    kOnComplete = 8,
    kOnKill = 16,
};

struct TweenExtras {
    detail::RawGetter getter;
    detail::RawSetter setter;
    std::function<Vec3()> movingTarget;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    Curve curve;
    std::vector<SeqItem> items;  // sorted by start, insertion order among equals
    std::vector<float> bounds;   // sorted distinct item times, for stepping in time order
};

struct TweenNode {
    // Hot: everything a running tween reads each frame, in the first two cache lines.
    uint32_t generation = 1;
    bool live = false;      // allocated and not killed
    bool updated = false;   // has had its first update (top level) or its sequence has
    bool captured = false;  // start and end values known
    bool begun = false;     // OnStart fired in this play (pass of the parent, for nested tweens)
    bool complete = false;
    bool paused = false;
    bool unscaled = false;
    bool autoKill = true;
    bool passFresh = true;  // the next sequence move starts a pass and includes time 0
    bool useCurve = false;
    bool easeParams = false;  // easeA/easeB replace the ease's defaults
    bool snapping = false;
    bool nestedLinks = false;  // some nested tween has a link
    uint8_t callbacks = 0;     // CallbackBit set
    NodeKind kind = NodeKind::Value;
    WriteKind write = WriteKind::Float;
    detail::ValueType valueType = detail::ValueType::Float;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    uint32_t parent = kNoNode;
    int loops = 1;       // -1 forever (top level only)
    int pass = 0;        // index of the current loop
    float passTime = 0;  // seconds into the current loop, 0..duration
    float duration = 0;
    float delay = 0;
    float delayElapsed = 0;
    float timeScale = 1;
    float easeA = 0;
    float easeB = 0;
    ObjectHandle link;
    void* pointer = nullptr;
    float start[4] = {0, 0, 0, 0};
    float change[4] = {0, 0, 0, 0};

    // Cold: setup, effects, callbacks and sequence contents.
    bool from = false;
    bool relative = false;
    bool prepared = false;  // sequence layout done
    EffectKind effect = EffectKind::Punch;
    float given[4] = {0, 0, 0, 0};  // end value, from value, punch, shake strength or jump target
    float end[4] = {0, 0, 0, 0};
    float strength = 0;
    float factor = 0;
    int count = 0;
    uint32_t seed = 0;
    float lastStart = 0;  // sequence: where Join places the next tween
    const void* target = nullptr;
    // The bulky rest (functions, curve, sequence contents) sits apart, so that the nodes a frame
    // walks stay small; it belongs to the node's slot for the engine's life.
    TweenExtras* extras = nullptr;
    TweenExtras& x() { return *extras; }
    const TweenExtras& x() const { return *extras; }
};

}  // namespace hf
