#pragma once
// Internals of TweenEngine, shared by TweenEngine.cpp and Tween.cpp only.
//
// Tweens live in pooled nodes addressed by index; a node's generation grows every time it is
// killed, which is what makes handles safe. TweenNode storage is chunked so a node never moves while
// a callback runs. Killed nodes are recycled only when no engine call is on the stack (`depth` is
// 0), so a node (and the std::function being called) stays intact while a callback kills it.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace hf {

inline constexpr uint32_t kNoNode = 0xffffffffu;

struct TweenNode;
/// Delay plus all loops of a finite tween (one loop when it loops forever).
float FullLength(const TweenNode& n);

enum class NodeKind : uint8_t { Value, Effect, Call, Sequence };
enum class EffectKind : uint8_t { Punch, Shake, Jump };
enum class WriteKind : uint8_t { Float, Vec2, Vec3, Color, Quat, Setter };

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

struct TweenEngine::Impl {
    static constexpr uint32_t kChunk = 256;

    std::vector<std::unique_ptr<TweenNode[]>> chunks;
    std::vector<std::unique_ptr<TweenExtras[]>> extraChunks;  // beside chunks
    uint32_t count = 0;
    std::vector<uint32_t> freeList;
    std::vector<uint32_t> graveyard;
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };
    std::vector<Entry> active;  // top-level nodes in creation order; stale entries are skipped
    int liveTop = 0;
    int depth = 0;
    float timeScale = 1;
    Ease defaultEase = Ease::OutQuad;
    uint32_t nextSeed = 0x9e3779b9u;

    TweenNode& At(uint32_t i) { return chunks[i / kChunk][i % kChunk]; }
    const TweenNode& At(uint32_t i) const { return chunks[i / kChunk][i % kChunk]; }
    TweenNode* Resolve(uint32_t index, uint32_t generation);
    bool Alive(uint32_t index, uint32_t generation) const {
        const TweenNode& n = At(index);
        return n.live && n.generation == generation;
    }

    uint32_t Allocate(NodeKind kind);
    void Sweep();
    void Compact();

    // Returns false when the node died on the way (a callback or setter killed it).
    bool Fire(uint32_t index, std::function<void()> TweenExtras::*slot, uint8_t bit);
    bool Prepare(uint32_t index);
    void Layout(uint32_t index);
    bool AdvanceTop(uint32_t index, float dt);
    /// AdvanceTop for the common frame of a running float tween (begun, captured, no delay left,
    /// no loop boundary, no update callback): the same arithmetic without the general path's calls.
    /// False, having done nothing, for any other frame.
    bool AdvanceRunningFloat(TweenNode& n, float dt) const;
    bool Goto(uint32_t index, float localTime);
    bool MoveTo(uint32_t index, int targetPass, float targetTime, bool done);
    bool RenderSpan(uint32_t index, int pass, float from, float to);
    // `atStart` renders progress 0 even for a tween of zero duration (rewinding).
    bool RenderValue(uint32_t index, int pass, float time, bool atStart = false);
    bool Capture(uint32_t index);
    bool SequenceMove(uint32_t index, float from, float to, bool includeFrom);
    bool StepForward(uint32_t index, float lo, float hi, bool includeLo);
    bool StepBackward(uint32_t index, float hi, float lo);
    bool BeginPass(uint32_t index);
    bool Rewind(uint32_t index);
    void ResetFlags(uint32_t index);
    float EaseOf(const TweenNode& n, float p) const;

    bool Restart(uint32_t index);
    bool Complete(uint32_t index);
    void KillNode(uint32_t index);
    void KillTop(uint32_t index, bool complete);
    bool LinkLost(const TweenNode& n) const;
    bool HasTarget(uint32_t index, const void* target) const;
    bool IsAncestor(uint32_t maybeAncestor, uint32_t index) const;

    // Sequence building.
    bool CanBuild(uint32_t seq);
    void AddChild(uint32_t seq, const Tween& child, float at);
    void AddCallback(uint32_t seq, float at, std::function<void()> fn);

    /// Holds the engine busy: recycling of killed nodes waits until the outermost call returns.
    class Busy {
    public:
        explicit Busy(Impl& impl) : impl_(impl) { ++impl_.depth; }
        ~Busy() {
            if (--impl_.depth == 0) impl_.Sweep();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Impl& impl_;
    };
};

}  // namespace hf
