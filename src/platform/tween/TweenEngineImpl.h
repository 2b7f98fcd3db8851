#pragma once
// Internals of TweenEngine, shared by the engine's sources only.
//
// Node storage is chunked so a node never moves while a callback runs. Killed nodes are
// recycled only when no engine call is on the stack (`depth` is 0), so a node (and the
// std::function being called) stays intact while a callback kills it.
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace hf {

struct TweenEngine::Impl {
    static constexpr uint32_t kChunk = 256;

    std::vector<std::unique_ptr<TweenHot[]>> hotChunks;
    std::vector<std::unique_ptr<TweenCold[]>> coldChunks;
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

    TweenHot& Hot(uint32_t i) { return hotChunks[i / kChunk][i % kChunk]; }
    const TweenHot& Hot(uint32_t i) const { return hotChunks[i / kChunk][i % kChunk]; }
    TweenCold& Cold(uint32_t i) { return coldChunks[i / kChunk][i % kChunk]; }
    const TweenCold& Cold(uint32_t i) const { return coldChunks[i / kChunk][i % kChunk]; }
    TweenHot* Resolve(uint32_t index, uint32_t generation);
    bool Alive(uint32_t index, uint32_t generation) const {
        const TweenHot& n = Hot(index);
        return n.live && n.generation == generation;
    }
    /// Delay plus all loops of a finite tween (one loop when it loops forever).
    float FullLength(uint32_t index) const;

    // Cold settings that a hot flag stands for are set through these.
    void SetParent(uint32_t index, uint32_t parent);
    void SetLoops(uint32_t index, int loops);
    void SetDelay(uint32_t index, float seconds);
    void SetTimeScale(uint32_t index, float scale);
    void SetLink(uint32_t index, ObjectHandle object);
    /// Marks `index` and every sequence above it as holding a linked tween.
    void MarkLinked(uint32_t index);

    uint32_t Allocate(NodeKind kind);
    void Sweep();
    void Compact();

    // Returns false when the node died on the way (a callback or setter killed it).
    bool Fire(uint32_t index, std::function<void()> TweenCold::*slot, uint8_t bit);
    bool Prepare(uint32_t index);
    void Layout(uint32_t index);
    bool AdvanceTop(uint32_t index, float dt);
    /// AdvanceTop for the common frame of a running float tween (begun, captured, no delay left,
    /// not ending, no update callback, and no step callback when it crosses a loop boundary): the
    /// same arithmetic without the general path's calls. False, having done nothing, otherwise.
    bool AdvanceRunningFloat(TweenHot& n, uint32_t index, float dt);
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
    float EaseOf(const TweenHot& n, uint32_t index, float p) const;

    bool Restart(uint32_t index);
    /// Back before its delay and its first pass, not begun; the values it wrote stay.
    void ResetClock(uint32_t index);
    bool Complete(uint32_t index);
    void KillNode(uint32_t index);
    void KillTop(uint32_t index, bool complete);
    bool LinkLost(uint32_t index) const;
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
