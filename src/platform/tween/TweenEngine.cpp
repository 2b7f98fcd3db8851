/*
 * Runs time-driven animations kept as nodes in chunked, reusable slots, which handles name by
 * index and generation. The Make functions allocate and fill a node. Each Update then walks the
 * top-level nodes, turns elapsed time into a pass and a time within it, and MoveTo renders that
 * span and fires callbacks. Sequences are nodes whose items are driven by their parent's playhead
 * rather than by Update. User code can kill or create tweens whenever it runs, so the
 * bool-returning steps answer false once their node has died, and callers must stop touching it
 * then. Killed slots return to the free list only in Sweep.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {
namespace {

float SanitizeSeconds(float seconds, const char* what) {
    // NaN fails the comparison and infinity fails isfinite, so both take the fallback along with
    // negative numbers.
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::Info(std::string("Tween: ") + what + " must be a finite number of seconds >= 0; using 0");
    return 0;
}

WriteKind WriteFor(detail::ValueType type) {
    switch (type) {
        case detail::ValueType::Vec2:
            return WriteKind::Vec2;
        case detail::ValueType::Vec3:
            return WriteKind::Vec3;
        case detail::ValueType::Color:
            return WriteKind::Color;
        case detail::ValueType::Quat:
            return WriteKind::Quat;
        default:
            return WriteKind::Float;
    }
}

int Dims(detail::ValueType type) {
    switch (type) {
        case detail::ValueType::Vec2:
            return 2;
        case detail::ValueType::Vec3:
            return 3;
        case detail::ValueType::Color:
        case detail::ValueType::Quat:
            return 4;
        default:
            return 1;
    }
}

// Mixes without stored state: the same seed and n give the same bits, so a shake can be evaluated
// at any time, in any order, and still follow one path.
uint32_t Hash(uint32_t seed, uint32_t n) {
    uint32_t x = seed ^ (n * 0x9e3779b9u);
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

float HashUnit(uint32_t seed, uint32_t n) {  // [-1, 1]
    // The top 24 bits are used, so 0 maps to -1, 2^23 to 0 and the largest value to just under 1.
    return static_cast<float>(Hash(seed, n) >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

Vec3 RandomDirection(uint32_t seed, uint32_t n) {
    // Each n owns three consecutive hash inputs, so neighbouring directions share no component: n
    // = 2 uses 6, 7 and 8.
    Vec3 v{HashUnit(seed, n * 3), HashUnit(seed, n * 3 + 1), HashUnit(seed, n * 3 + 2)};
    Vec3 d = v.Normalized();
    // A vector too short to normalize would leave no direction at all, so a fixed axis stands in.
    return d.SqrLength() > 0 ? d : Vec3::Right();
}

// Vibrato counts swings per second: 10 over 0.5 s gives 5. The lower clamp keeps at least one
// swing, since the callers divide by the result, and the upper one bounds it for very long tweens.
int Swings(int vibrato, float duration) {
    long s = std::lround(static_cast<double>(std::max(vibrato, 0)) * duration);
    return static_cast<int>(std::clamp(s, 1L, 10000L));
}

// Offset factor of a punch at progress p: half-sine swings alternating out and back, the back
// ones scaled by elasticity, amplitude falling linearly per swing.
float PunchWave(float p, int swings, float elasticity) {
    // Both ends are exactly zero, so the value starts and finishes on its captured start without
    // rounding residue from the sine.
    if (p >= 1 || p <= 0) return 0;
    float phase = p * static_cast<float>(swings);
    // With 4 swings and p = 0.375, phase is 1.5, so k = 1 and f = 0.5. The amplitude is 3/4 and
    // the side is the back one, giving -0.75 * elasticity.
    int k = std::min(static_cast<int>(phase), swings - 1);
    float f = phase - static_cast<float>(k);
    float amplitude = static_cast<float>(swings - k) / static_cast<float>(swings);
    float side = (k % 2 == 0) ? 1.0f : -elasticity;
    return std::sin(kPi * f) * amplitude * side;
}

Vec3 ShakePoint(int j, int swings, uint32_t seed, Vec3 strength, float randomness) {
    // Points 0 and swings + 1 are the rest position, which makes the path leave from and return to
    // zero offset.
    if (j <= 0 || j > swings) return {};
    Vec3 axis = RandomDirection(seed, 0) * ((j % 2 == 1) ? 1.0f : -1.0f);
    float r = randomness / 180.0f;
    // Randomness blends the alternating main axis with a direction of this point's own: 0 stays on
    // the axis, 90 mixes both equally, 180 is fully random.
    Vec3 dir = (axis * (1 - r) + RandomDirection(seed, static_cast<uint32_t>(j)) * r).Normalized();
    // The two directions can cancel out in the blend; the axis alone then keeps the swing from
    // vanishing.
    if (dir.SqrLength() == 0) dir = axis;
    // The first point has full strength and the last 1/swings: with 4 swings the factors are 1,
    // 0.75, 0.5 and 0.25.
    float decay = 1.0f - static_cast<float>(j - 1) / static_cast<float>(swings);
    return Scale(dir, strength) * decay;
}

Vec3 ShakeOffset(float p, int swings, uint32_t seed, Vec3 strength, float randomness) {
    if (p >= 1 || p <= 0) return {};
    // There is one segment more than swings because the path also needs a leg back to rest. With 4
    // swings and p = 0.5, phase is 2.5, halfway between points 2 and 3.
    int segments = swings + 1;
    float phase = p * static_cast<float>(segments);
    int k = std::min(static_cast<int>(phase), segments - 1);
    float f = phase - static_cast<float>(k);
    // Smoothstep makes the speed zero at each point, so the path has no sudden jerks where
    // segments meet.
    f = f * f * (3 - 2 * f);
    Vec3 a = ShakePoint(k, swings, seed, strength, randomness);
    Vec3 b = ShakePoint(k + 1, swings, seed, strength, randomness);
    return a + (b - a) * f;
}

}  // namespace

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Zero or
// negative loops count as a single pass.
float FullLength(const TweenNode& n) {
    return n.delay + n.duration * static_cast<float>(std::max(n.loops, 1));
}

// ---- storage ------------------------------------------------------------------------------

TweenNode* TweenEngine::Impl::Resolve(uint32_t index, uint32_t generation) {
    // A handle is good only while its slot is live and of the same generation, so handles to a
    // killed tween yield null even after the slot is reused.
    if (index >= count) return nullptr;
    TweenNode& n = At(index);
    return (n.live && n.generation == generation) ? &n : nullptr;
}

uint32_t TweenEngine::Impl::Allocate(NodeKind kind) {
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        // Nodes live in fixed arrays that stay put when the chunk list grows. The TweenNode
        // references held across callbacks elsewhere rely on this, as a callback may allocate.
        if (count % kChunk == 0) {
            chunks.push_back(std::make_unique<TweenNode[]>(kChunk));
            extraChunks.push_back(std::make_unique<TweenExtras[]>(kChunk));
            for (uint32_t k = 0; k < kChunk; ++k) chunks.back()[k].extras = &extraChunks.back()[k];
        }
        index = count++;
    }
    // Entries of killed tweens are dropped by Update; without updates they would pile up.
    if (active.size() > 64 && active.size() > 2 * static_cast<size_t>(liveTop) && depth == 0) Compact();
    TweenNode& n = At(index);
    n.live = true;
    n.kind = kind;
    // Only value tweens take the default ease; bending the time of effects, calls or sequences has
    // to be asked for.
    n.ease = kind == NodeKind::Value ? defaultEase : Ease::Linear;
    // The entry records the generation so that, once the slot is reused, an old entry for it is
    // recognised as stale and skipped.
    active.push_back({index, n.generation});
    ++liveTop;
    return index;
}

// Resets killed slots and makes them available again. Until this runs a killed slot cannot be
// handed out, so code further up the stack can still read the dead node without meeting a new
// tween.
void TweenEngine::Impl::Sweep() {
    for (uint32_t index : graveyard) {
        TweenNode& n = At(index);
        uint32_t generation = n.generation;
        TweenExtras* extras = n.extras;
        auto items = std::move(extras->items);
        auto bounds = std::move(extras->bounds);
        items.clear();
        bounds.clear();
        n = TweenNode{};
        *extras = TweenExtras{};
        // The generation must survive the reset, since starting over would let old handles match
        // the slot's next tween.
        n.generation = generation;
        n.extras = extras;
        n.x().items = std::move(items);  // keep the capacity: rebuilding a sequence allocates nothing
        n.x().bounds = std::move(bounds);
        freeList.push_back(index);
    }
    graveyard.clear();
}

// Drops entries of dead or reused slots and of tweens that joined a sequence, keeping the order of
// the rest. It shifts positions, so Allocate calls it only at depth 0, when no loop is walking the
// list.
void TweenEngine::Impl::Compact() {
    std::erase_if(active, [this](const Entry& e) {
        const TweenNode& n = At(e.index);
        return !n.live || n.generation != e.generation || n.parent != kNoNode;
    });
}

// Runs one callback slot and returns false if the tween did not survive it.
bool TweenEngine::Impl::Fire(uint32_t index, std::function<void()> TweenExtras::*slot, uint8_t bit) {
    TweenNode& n = At(index);
    // The bit mask answers for the common case of no callback without touching the extras.
    if (!(n.callbacks & bit)) return true;
    uint32_t generation = n.generation;
    // Moved out while it runs, so the callback may replace or clear itself or kill its tween.
    std::function<void()> fn = std::move(n.x().*slot);
    n.x().*slot = nullptr;
    fn();
    if (!Alive(index, generation)) return false;
    // Put back for later passes, unless the callback installed a replacement or cleared its bit.
    if ((n.callbacks & bit) && !(n.x().*slot)) n.x().*slot = std::move(fn);
    return true;
}

// ---- time ---------------------------------------------------------------------------------

float TweenEngine::Impl::EaseOf(const TweenNode& n, float p) const {
    // A custom curve takes precedence over the named ease, and p is passed to it unclamped by this
    // function.
    if (n.useCurve) return n.x().curve.Evaluate(p);
    if (n.ease == Ease::Linear) return p < 0 ? 0 : (p > 1 ? 1 : p);
    return n.easeParams ? Evaluate(n.ease, p, n.easeA, n.easeB) : Evaluate(n.ease, p);
}

// One-time setup before a node's first movement. It may run user code through getters and setters,
// hence the liveness result.
bool TweenEngine::Impl::Prepare(uint32_t index) {
    TweenNode& n = At(index);
    uint32_t generation = n.generation;
    // Layout has to come first because a sequence's final duration is known only afterwards, and
    // the check below needs it.
    if (n.kind == NodeKind::Sequence) Layout(index);
    // Endless loops of no length have no end to reach and no pass length to divide time by, so
    // they become one pass.
    if (n.loops < 0 && n.duration <= 0) {
        Log::Info("Tween: a tween of zero duration cannot loop forever; it plays once");
        n.loops = 1;
    }
    if (n.kind == NodeKind::Sequence) {
        // From tweens show their start value as soon as their sequence starts.
        for (size_t i = 0; i < n.x().items.size(); ++i) {
            uint32_t child = n.x().items[i].child;
            if (child == kNoNode) continue;
            TweenNode& c = At(child);
            // Plain To children are left alone here: they capture their start when first rendered,
            // after earlier items have had their effect. Nested sequences are entered in search of
            // From tweens.
            if (c.kind == NodeKind::Sequence || (c.from && !c.captured)) {
                if (!Prepare(child) || !Alive(index, generation)) return false;
            }
        }
    } else if (n.from && !n.captured) {
        // Rendering at the start both captures the target's current value and shows the From
        // value, even while a delay is still running.
        return RenderValue(index, 0, 0, true);
    }
    return Alive(index, generation);
}

void TweenEngine::Impl::Layout(uint32_t index) {
    TweenNode& n = At(index);
    // Runs once per sequence; CanBuild refuses new items from then on, so the times computed here
    // stay valid.
    if (n.prepared) return;
    n.prepared = true;
    n.x().bounds.clear();
    n.x().bounds.push_back(0);
    for (SeqItem& item : n.x().items) {
        if (item.child != kNoNode) {
            TweenNode& c = At(item.child);
            // Inner sequences come first, as their duration enters the length measured below.
            if (c.kind == NodeKind::Sequence) Layout(item.child);
            if (c.loops < 0) {
                Log::Info("Tween: a tween inside a sequence cannot loop forever; it plays once");
                c.loops = 1;
            }
            // Marks the child as started, so it can no longer join another sequence or, if it is a
            // sequence itself, take items.
            c.updated = true;
            // Measured again, not taken from AddChild, because a nested sequence can still grow
            // after it has joined.
            item.length = FullLength(c);
            item.end = item.start + item.length;
            if (c.link || c.nestedLinks) n.nestedLinks = true;
        }
        n.duration = std::max(n.duration, item.end);
        n.x().bounds.push_back(item.start);
        n.x().bounds.push_back(item.end);
    }
    // Bounds become the sorted distinct times at which something starts or ends. Tweens over 0 to
    // 1 and 0.5 to 1.5 with a callback at 1 give 0, 0.5, 1, 1.5.
    n.x().bounds.push_back(n.duration);
    std::sort(n.x().bounds.begin(), n.x().bounds.end());
    n.x().bounds.erase(std::unique(n.x().bounds.begin(), n.x().bounds.end()), n.x().bounds.end());
}

// Converts a frame's dt into a target pass and time, then lets MoveTo do the work. Returns false
// if the tween died on the way.
bool TweenEngine::Impl::AdvanceTop(uint32_t index, float dt) {
    TweenNode& n = At(index);
    if (!n.updated) {
        n.updated = true;
        if (!Prepare(index)) return false;
    }
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += dt;
        if (n.delayElapsed < n.delay) return true;
        // Time beyond the delay is not lost: delay 0.5 with 0.4 elapsed and dt 0.3 starts playing
        // at 0.2.
        dt = n.delayElapsed - n.delay;
        n.delayElapsed = n.delay;
    }
    const float d = n.duration;
    int targetPass;
    float targetTime;
    bool done = false;
    // Without a length there is nothing to step through, so all passes are finished at once.
    if (d <= 0) {
        targetPass = std::max(n.loops, 1) - 1;
        targetTime = 0;
        done = true;
    } else if (n.passTime + dt < d) {  // the usual frame: no loop boundary crossed
        targetPass = n.pass;
        targetTime = n.passTime + dt;
    } else {
        // With d = 1, passTime 0.8 and dt 1.5, t is 2.3, so k = 2 and the tween lands 0.3 into the
        // second pass ahead.
        double t = static_cast<double>(n.passTime) + dt;
        double k = std::floor(t / d);
        if (n.loops > 0 && n.pass + k >= n.loops) {
            targetPass = n.loops - 1;
            // The last pass ends at d rather than at 0 of a pass that does not exist, so the final
            // value is rendered.
            targetTime = d;
            done = true;
        } else {
            // Capped because converting a larger double to int would be undefined.
            k = std::min(k, 1e9);
            targetPass = n.pass + static_cast<int>(k);
            targetTime = std::clamp(static_cast<float>(t - k * d), 0.0f, d);
        }
    }
    return MoveTo(index, targetPass, targetTime, done);
}

// Shortcut for a float in mid-pass: it does the same arithmetic as RenderValue without the calls
// in between, so the two must be changed together. Returning false means nothing was touched and
// AdvanceTop has to take over.
bool TweenEngine::Impl::AdvanceRunningFloat(TweenNode& n, float dt) const {
    // Start has already fired once begun is set, and step and completion callbacks need a pass
    // end, so an update callback is the only one to rule out.
    if (n.kind != NodeKind::Value || n.write != WriteKind::Float || n.valueType != detail::ValueType::Float ||
        !n.updated || !n.captured || !n.begun || (n.callbacks & kOnUpdate) || n.delayElapsed < n.delay)
        return false;
    const float d = n.duration;
    // Reaching the end of the pass is left to AdvanceTop. The negated tests also reject NaN.
    if (!(d > 0) || !(n.passTime + dt < d)) return false;
    const float time = n.passTime + dt;
    float p = time / d;
    if (n.loopType == LoopType::Yoyo && (n.pass % 2 == 1)) p = 1 - p;
    const float e = EaseOf(n, p);
    const float k = n.loopType == LoopType::Incremental ? e + static_cast<float>(n.pass) : e;
    float v = n.start[0] + n.change[0] * k;
    if (n.snapping) v = std::round(v);
    *static_cast<float*>(n.pointer) = v;
    n.passTime = time;
    return true;
}

// Places a sequence's child at a time measured from its slot's start, delay included. It sets an
// absolute position, so it works in both directions.
bool TweenEngine::Impl::Goto(uint32_t index, float localTime) {
    TweenNode& n = At(index);
    // Still waiting and never played: only the clock moves, so the target is neither captured nor
    // written. A child taken back into its delay after playing goes on below and shows its start
    // value.
    if (localTime < n.delay && !n.begun && n.pass == 0 && n.passTime == 0) {
        n.delayElapsed = std::max(localTime, 0.0f);
        return true;
    }
    n.delayElapsed = std::min(std::max(localTime, 0.0f), n.delay);
    const float d = n.duration;
    const int loops = std::max(n.loops, 1);
    // Compared with the same sum the sequence used for this part's slot, so reaching the end of
    // the slot always completes the part.
    if (localTime >= FullLength(n) || d <= 0) return MoveTo(index, loops - 1, d > 0 ? d : 0, true);
    // With delay 0.5, d = 2 and localTime 3, t is 2.5, so the child is in pass 1 at 0.5.
    float t = std::max(localTime - n.delay, 0.0f);
    float k = std::min(std::floor(t / d), static_cast<float>(loops - 1));
    return MoveTo(index, static_cast<int>(k), std::clamp(t - k * d, 0.0f, d), false);
}

// Moves from the current pass and time to the target one pass at a time, so no loop end or
// sequence callback in between is skipped. Start, step and completion callbacks fire only when
// moving forward; the update callback fires either way.
bool TweenEngine::Impl::MoveTo(uint32_t index, int targetPass, float targetTime, bool done) {
    TweenNode& n = At(index);
    const float d = n.duration;
    // Standing still counts as forward, so a tween without length still starts and completes.
    bool forward = targetPass > n.pass || (targetPass == n.pass && targetTime >= n.passTime);
    if (forward) {
        if (!n.begun) {
            // Set before the callback runs, so that it fires once per run.
            n.begun = true;
            if (!Fire(index, &TweenExtras::onStart, kOnStart)) return false;
        }
        while (n.pass < targetPass) {
            // Each crossed pass is played to its very end first, which lets a sequence finish its
            // remaining items before the next pass resets them.
            if (!RenderSpan(index, n.pass, n.passTime, d)) return false;
            if (!Fire(index, &TweenExtras::onStepComplete, kOnStepComplete)) return false;
            ++n.pass;
            n.passTime = 0;
            // The counters already describe the new pass here, since preparing it can run user
            // setters.
            if (!BeginPass(index)) return false;
        }
    } else {
        while (n.pass > targetPass) {
            if (!RenderSpan(index, n.pass, n.passTime, 0)) return false;
            --n.pass;
            // Going back enters the earlier pass at its end.
            n.passTime = d;
        }
    }
    if (!RenderSpan(index, n.pass, n.passTime, targetTime)) return false;
    n.passTime = targetTime;
    if (!Fire(index, &TweenExtras::onUpdate, kOnUpdate)) return false;
    if (done && forward && !n.complete) {
        // Set first so that a callback asking to complete this tween again returns at once and
        // does not recurse.
        n.complete = true;
        if (!Fire(index, &TweenExtras::onStepComplete, kOnStepComplete)) return false;
        if (!Fire(index, &TweenExtras::onComplete, kOnComplete)) return false;
    }
    return true;
}

bool TweenEngine::Impl::RenderSpan(uint32_t index, int pass, float from, float to) {
    TweenNode& n = At(index);
    switch (n.kind) {
        case NodeKind::Value:
        case NodeKind::Effect:
            // A value depends only on where the playhead arrives, so the start of the span matters
            // to sequences alone.
            return RenderValue(index, pass, to);
        case NodeKind::Call:
            return true;
        case NodeKind::Sequence:
            break;
    }
    const float d = n.duration;
    // On odd yoyo passes time is mirrored: with d = 2, a span from 0.5 to 1 becomes 1.5 to 1, and
    // SequenceMove plays the items in reverse.
    const bool backward = n.loopType == LoopType::Yoyo && (pass % 2 == 1);
    auto map = [&](float x) {
        float y = backward ? d - x : x;
        // The ends map to themselves exactly, so a finished pass finishes every part.
        if (y > 0 && y < d && (n.useCurve || n.ease != Ease::Linear)) y = d * EaseOf(n, y / d);
        return std::clamp(y, 0.0f, d);
    };
    // The first span of a fresh pass includes its starting point; otherwise an item at time 0
    // would be passed over, as spans normally exclude their start.
    bool includeFrom = n.passFresh && !backward;
    n.passFresh = false;
    return SequenceMove(index, map(from), map(to), includeFrom);
}

// Reads the target and fixes start and end. This happens at the first render, not at creation, so
// the tween continues from whatever the value is by then.
bool TweenEngine::Impl::Capture(uint32_t index) {
    TweenNode& n = At(index);
    uint32_t generation = n.generation;
    n.captured = true;
    if (n.kind == NodeKind::Call || n.kind == NodeKind::Sequence) return true;
    float cur[4] = {0, 0, 0, 1};
    switch (n.write) {
        case WriteKind::Float:
            cur[0] = *static_cast<float*>(n.pointer);
            break;
        case WriteKind::Vec2:
            detail::ValueTraits<Vec2>::Pack(*static_cast<Vec2*>(n.pointer), cur);
            break;
        case WriteKind::Vec3:
            detail::ValueTraits<Vec3>::Pack(*static_cast<Vec3*>(n.pointer), cur);
            break;
        case WriteKind::Color:
            detail::ValueTraits<Color>::Pack(*static_cast<Color*>(n.pointer), cur);
            break;
        case WriteKind::Quat:
            detail::ValueTraits<Quat>::Pack(*static_cast<Quat*>(n.pointer), cur);
            break;
        case WriteKind::Setter:
            if (n.x().getter) {
                // The getter is user code and may kill this tween.
                n.x().getter(cur);
                if (!Alive(index, generation)) return false;
            }
            break;
    }
    const int dims = n.kind == NodeKind::Effect ? 3 : Dims(n.valueType);
    if (n.kind == NodeKind::Effect) {
        std::copy(cur, cur + 4, n.start);
        // Punch and Shake work from start and given; only Jump reads this end point.
        for (int i = 0; i < 3; ++i) n.end[i] = n.relative ? cur[i] + n.given[i] : n.given[i];
        return true;
    }
    if (n.valueType == detail::ValueType::Quat) {
        Quat c = detail::ValueTraits<Quat>::Unpack(cur), g = detail::ValueTraits<Quat>::Unpack(n.given);
        // Rotations are combined by multiplication instead of added, and RenderValue interpolates
        // them with Slerp, so no change vector is stored.
        Quat other = n.relative ? c * g : g;
        detail::ValueTraits<Quat>::Pack(n.from ? other : c, n.start);
        detail::ValueTraits<Quat>::Pack(n.from ? c : other, n.end);
        return true;
    }
    for (int i = 0; i < dims; ++i) {
        // With current 2 and given 5, relative makes other 7: a To tween runs 2 to 7 and a From
        // tween 7 to 2.
        float other = n.relative ? cur[i] + n.given[i] : n.given[i];
        n.start[i] = n.from ? other : cur[i];
        n.end[i] = n.from ? cur[i] : other;
        n.change[i] = n.end[i] - n.start[i];
    }
    return true;
}

// Computes the value for a time within a pass and writes it through the pointer or the setter. The
// result depends on the pass and time given, not on the previous write, so rewinding needs no
// history.
bool TweenEngine::Impl::RenderValue(uint32_t index, int pass, float time, bool atStart) {
    TweenNode& n = At(index);
    uint32_t generation = n.generation;
    if (!n.captured && !Capture(index)) return false;
    const float d = n.duration;
    // atStart is needed for tweens without length, where p would otherwise be 1 and show the end
    // value.
    float p = atStart ? 0 : (d > 0 ? time / d : 1);
    // Mirrored before easing, so the way back retraces the same curve.
    if (n.loopType == LoopType::Yoyo && (pass % 2 == 1)) p = 1 - p;
    const float e = EaseOf(n, p);

    float v[4];
    if (n.kind == NodeKind::Value) {
        if (n.valueType == detail::ValueType::Quat) {
            Quat q = Slerp(detail::ValueTraits<Quat>::Unpack(n.start),
                           detail::ValueTraits<Quat>::Unpack(n.end), e);
            detail::ValueTraits<Quat>::Pack(q, v);
        } else {
            // Incremental passes stack up: start 0, change 10, pass 2 and e = 0.5 give 25.
            const float k = n.loopType == LoopType::Incremental ? e + static_cast<float>(pass) : e;
            const int dims = Dims(n.valueType);
            for (int i = 0; i < dims; ++i) v[i] = n.start[i] + n.change[i] * k;
        }
    } else {
        Vec3 s = detail::ValueTraits<Vec3>::Unpack(n.start);
        Vec3 r;
        switch (n.effect) {
            case EffectKind::Punch:
                r = s +
                    detail::ValueTraits<Vec3>::Unpack(n.given) * PunchWave(e, Swings(n.count, d), n.factor);
                break;
            case EffectKind::Shake:
                r = s + ShakeOffset(e, Swings(n.count, d), n.seed, detail::ValueTraits<Vec3>::Unpack(n.given),
                                    n.factor);
                break;
            case EffectKind::Jump: {
                Vec3 target = detail::ValueTraits<Vec3>::Unpack(n.end);
                // Asked for at each render, so the jump follows a target that moves while in
                // flight.
                if (n.x().movingTarget) {
                    target = n.x().movingTarget();
                    if (!Alive(index, generation)) return false;
                }
                // The path splits into count equal hops. With 2 hops and e = 0.25, u is 0.5, the
                // top of the first hop.
                float u = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(std::max(n.count, 1));
                u = u >= static_cast<float>(std::max(n.count, 1)) ? 1.0f : u - std::floor(u);
                float w = 2 * std::abs(0.5f - u);
                r = s + (target - s) * e;
                // A parabola on top of the straight path: w is 0 in mid-hop, adding the full
                // strength, and 1 at take-off and landing, adding nothing.
                r.y += n.strength * (1 - w * w);
                break;
            }
        }
        detail::ValueTraits<Vec3>::Pack(r, v);
    }
    if (n.snapping)
        for (float& x : v) x = std::round(x);
    switch (n.write) {
        case WriteKind::Float:
            *static_cast<float*>(n.pointer) = v[0];
            break;
        case WriteKind::Vec2:
            *static_cast<Vec2*>(n.pointer) = detail::ValueTraits<Vec2>::Unpack(v);
            break;
        case WriteKind::Vec3:
            *static_cast<Vec3*>(n.pointer) = detail::ValueTraits<Vec3>::Unpack(v);
            break;
        case WriteKind::Color:
            *static_cast<Color*>(n.pointer) = detail::ValueTraits<Color>::Unpack(v);
            break;
        case WriteKind::Quat:
            *static_cast<Quat*>(n.pointer) = detail::ValueTraits<Quat>::Unpack(v);
            break;
        case WriteKind::Setter:
            if (n.x().setter) {
                n.x().setter(v);
                // The setter may have killed the tween, so callers must learn of it before they
                // update its clock.
                return Alive(index, generation);
            }
            break;
    }
    return true;
}

// ---- sequences ----------------------------------------------------------------------------

bool TweenEngine::Impl::SequenceMove(uint32_t index, float from, float to, bool includeFrom) {
    // The bounds and items can be walked across callbacks because CanBuild refuses changes to a
    // started sequence.
    TweenNode& s = At(index);
    const std::vector<float>& b = s.x().bounds;
    if (from < to || (from == to && includeFrom)) {
        // Step from item time to item time so that everything in between happens in time order.
        size_t j = static_cast<size_t>(std::upper_bound(b.begin(), b.end(), from) - b.begin());
        // A bound equal to from has been handled by the span that ended there. With bounds 0, 0.5
        // and 1, moving from 0.25 to 0.75 takes two steps, ending at 0.5 and 0.75.
        float lo = from;
        bool first = true;
        while (true) {
            float hi = (j < b.size() && b[j] < to) ? b[j++] : to;
            if (!StepForward(index, lo, hi, first && includeFrom)) return false;
            first = false;
            lo = hi;
            if (lo >= to) break;
        }
    } else if (from > to) {
        // The mirrored search: with the same bounds, going from 0.75 to 0.25 stops at 0.5 and then
        // at 0.25.
        size_t j = static_cast<size_t>(std::lower_bound(b.begin(), b.end(), from) - b.begin());
        float hi = from;
        while (true) {
            float lo = (j > 0 && b[j - 1] > to) ? b[--j] : to;
            if (!StepBackward(index, hi, lo)) return false;
            hi = lo;
            if (hi <= to) break;
        }
    }
    return true;
}

// Moves the playhead over (lo, hi] ([lo, hi] with includeLo): callbacks in that span fire, and
// every nested tween overlapping it goes to its time at hi. Items are in start order, so at one
// instant tweens that end there finish before callbacks and tweens that begin there.
bool TweenEngine::Impl::StepForward(uint32_t index, float lo, float hi, bool includeLo) {
    TweenNode& s = At(index);
    const uint32_t generation = s.generation;
    const size_t count = s.x().items.size();
    for (size_t i = 0; i < count; ++i) {
        SeqItem& item = s.x().items[i];
        if (item.child == kNoNode) {
            if ((lo < item.start && item.start <= hi) || (includeLo && item.start == lo)) {
                item.callback();
                if (!Alive(index, generation)) return false;
            }
        } else if (item.start <= hi && (item.end > lo || (includeLo && item.end >= lo))) {
            // At the slot's end the stored length is passed instead of hi - start, whose rounding
            // could fall short of the end and leave the child incomplete. What matters afterwards
            // is whether this sequence survived, not the child's own result.
            Goto(item.child, hi >= item.end ? item.length : std::clamp(hi - item.start, 0.0f, item.length));
            if (!Alive(index, generation)) return false;
        }
    }
    return true;
}

// Mirror of StepForward for a playhead running back from hi to lo: [lo, hi).
bool TweenEngine::Impl::StepBackward(uint32_t index, float hi, float lo) {
    TweenNode& s = At(index);
    const uint32_t generation = s.generation;
    // Reverse order undoes later items first, so where two tweens write one value the earlier one
    // has the last word.
    for (size_t i = s.x().items.size(); i-- > 0;) {
        SeqItem& item = s.x().items[i];
        if (item.child == kNoNode) {
            if (lo <= item.start && item.start < hi) {
                item.callback();
                if (!Alive(index, generation)) return false;
            }
        } else if (item.start < hi && item.end >= lo) {
            Goto(item.child, lo <= item.start ? 0.0f : std::clamp(lo - item.start, 0.0f, item.length));
            if (!Alive(index, generation)) return false;
        }
    }
    return true;
}

// Readies a sequence for its next pass; other nodes compute each pass from their captured start
// and need nothing.
bool TweenEngine::Impl::BeginPass(uint32_t index) {
    TweenNode& n = At(index);
    if (n.kind != NodeKind::Sequence) return true;
    if (n.loopType != LoopType::Yoyo) {
        if (!Rewind(index)) return false;
    } else {
        // A yoyo turns where it stands, so values and clocks stay as they are and only the
        // callback flags are cleared.
        ResetFlags(index);
    }
    n.passFresh = n.loopType != LoopType::Yoyo;
    return true;
}

// Restores the start values of everything the sequence has touched, last item first so that
// tweens of one property end at the earliest start, and resets the items' clocks.
bool TweenEngine::Impl::Rewind(uint32_t index) {
    TweenNode& s = At(index);
    const uint32_t generation = s.generation;
    for (size_t i = s.x().items.size(); i-- > 0;) {
        uint32_t child = s.x().items[i].child;
        if (child == kNoNode) continue;
        TweenNode& c = At(child);
        if (c.kind == NodeKind::Sequence) {
            if (!Rewind(child)) return false;
        } else if (c.captured && c.kind != NodeKind::Call) {
            // Children that were never captured have written nothing, so there is nothing to
            // restore. The captured flag stays set, so later passes reuse the first start values.
            if (!RenderValue(child, 0, 0, true)) return false;
        }
        if (!Alive(index, generation)) return false;
        c.pass = 0;
        c.passTime = 0;
        c.delayElapsed = 0;
        c.begun = false;
        c.complete = false;
        c.passFresh = true;
    }
    return true;
}

void TweenEngine::Impl::ResetFlags(uint32_t index) {
    TweenNode& s = At(index);
    for (SeqItem& item : s.x().items) {
        if (item.child == kNoNode) continue;
        TweenNode& c = At(item.child);
        // Cleared so that start and completion callbacks can fire again on the next leg.
        c.begun = false;
        c.complete = false;
        c.passFresh = false;  // a yoyo turns at its ends: what is there has fired already
        if (c.kind == NodeKind::Sequence) ResetFlags(item.child);
    }
}

// ---- control ------------------------------------------------------------------------------

bool TweenEngine::Impl::Restart(uint32_t index) {
    // Returns a tween to its beginning and unpauses it, so its delay runs again too. The captured
    // start is kept, not read anew. Clearing complete lets Update pick up a finished tween that
    // was not killed.
    TweenNode& n = At(index);
    if (n.kind == NodeKind::Sequence) {
        // A sequence that was never laid out has not moved anything yet.
        if (n.prepared && !Rewind(index)) return false;
    } else if (n.captured && n.kind != NodeKind::Call) {
        if (!RenderValue(index, 0, 0, true)) return false;
    }
    n.pass = 0;
    n.passTime = 0;
    n.delayElapsed = 0;
    n.begun = false;
    n.complete = false;
    n.passFresh = true;
    n.paused = false;
    return true;
}

// Jumps to the end through MoveTo, so the passes left out are still played and their callbacks
// fire.
bool TweenEngine::Impl::Complete(uint32_t index) {
    TweenNode& n = At(index);
    if (n.complete) return true;
    if (!n.updated) {
        n.updated = true;
        if (!Prepare(index)) return false;
    }
    // An endless tween has no end to jump to, so its current pass becomes the last: in pass 4,
    // loops turns into 5.
    if (n.loops < 0) n.loops = n.pass + 1;
    n.delayElapsed = n.delay;
    return MoveTo(index, n.loops - 1, n.duration, true);
}

// Ends a node and everything nested in it. Calling it again on a dead node does nothing.
void TweenEngine::Impl::KillNode(uint32_t index) {
    TweenNode& n = At(index);
    if (!n.live) return;
    n.live = false;
    // Outdates handles, list entries and generations saved by code still on the stack, which is
    // how Alive notices the death.
    if (++n.generation == 0) n.generation = 1;  // 0 is the null handle's
    graveyard.push_back(index);
    for (const SeqItem& item : n.x().items)
        if (item.child != kNoNode) KillNode(item.child);
    // Leaving here also means that no user code runs while the parent loops over its items. Nested
    // tweens left the liveTop count when they joined.
    if (n.parent != kNoNode) return;  // nested tweens end with their sequence, silently
    --liveTop;
    if (n.x().onKill) {
        // Moved out and run last, when the node is already dead, so the callback may create or
        // kill tweens freely.
        std::function<void()> fn = std::move(n.x().onKill);
        n.x().onKill = nullptr;
        fn();
    }
}

void TweenEngine::Impl::KillTop(uint32_t index, bool complete) {
    // Taken beforehand because completing runs callbacks that may kill the tween; the check below
    // then avoids killing it twice.
    uint32_t generation = At(index).generation;
    if (complete && !Complete(index)) return;
    if (Alive(index, generation)) KillNode(index);
}

bool TweenEngine::Impl::LinkLost(const TweenNode& n) const {
    if (n.link && !ObjectRegistry::Resolve(n.link)) return true;
    // The flag spares sequences without linked children the recursive walk on each update.
    if (!n.nestedLinks) return false;
    // One lost link anywhere inside is enough, and Update then kills the whole sequence.
    for (const SeqItem& item : n.x().items)
        if (item.child != kNoNode && LinkLost(At(item.child))) return true;
    return false;
}

// True if the node or anything nested in it has this target.
bool TweenEngine::Impl::HasTarget(uint32_t index, const void* target) const {
    const TweenNode& n = At(index);
    if (n.target == target) return true;
    for (const SeqItem& item : n.x().items)
        if (item.child != kNoNode && HasTarget(item.child, target)) return true;
    return false;
}

// A node counts as its own ancestor, which also stops a sequence from being added to itself.
bool TweenEngine::Impl::IsAncestor(uint32_t maybeAncestor, uint32_t index) const {
    for (uint32_t i = index; i != kNoNode; i = At(i).parent)
        if (i == maybeAncestor) return true;
    return false;
}

// ---- sequence building --------------------------------------------------------------------

bool TweenEngine::Impl::CanBuild(uint32_t seq) {
    const TweenNode& s = At(seq);
    if (s.updated || s.prepared) {
        Log::Info("Tween: a sequence cannot change once it has started; the item is not added");
        return false;
    }
    return true;
}

// Hands a tween over to a sequence at the given time. From then on the parent drives it, and it
// dies with the parent.
void TweenEngine::Impl::AddChild(uint32_t seq, const Tween& tween, float at) {
    if (!CanBuild(seq)) return;
    TweenNode* c = tween.engine_ && tween.engine_->impl_.get() == this
                       ? Resolve(tween.index_, tween.generation_)
                       : nullptr;
    if (!c) {
        Log::Info("Tween: only a live tween of the same engine can join a sequence; nothing added");
        return;
    }
    // A second parent would move it twice, a started tween already has a position, and a sequence
    // inside itself would recurse without end.
    if (c->parent != kNoNode || c->updated || IsAncestor(tween.index_, seq)) {
        Log::Info(
            "Tween: a tween can join one sequence, before its first update, and not one it holds; nothing "
            "added");
        return;
    }
    if (c->loops < 0) {
        Log::Info("Tween: a tween inside a sequence cannot loop forever; it plays once");
        c->loops = 1;
    }
    if (!std::isfinite(at) || at < 0) at = 0;
    // Having a parent makes Update skip the tween's own entry and Compact remove it.
    c->parent = seq;
    c->paused = false;
    --liveTop;
    TweenNode& s = At(seq);
    SeqItem item;
    item.start = at;
    item.length = FullLength(*c);
    item.end = at + item.length;
    item.child = tween.index_;
    // Inserted after items with an equal start, so those keep the order in which they were added;
    // StepForward relies on the sorting.
    auto pos = std::upper_bound(s.x().items.begin(), s.x().items.end(), at,
                                [](float t, const SeqItem& i) { return t < i.start; });
    s.x().items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at + FullLength(*c));
    s.lastStart = at;
    // The flag goes up through all ancestors, since LinkLost does not descend past a node that
    // lacks it.
    if (c->link || c->nestedLinks)
        for (uint32_t p = seq; p != kNoNode; p = At(p).parent) At(p).nestedLinks = true;
}

void TweenEngine::Impl::AddCallback(uint32_t seq, float at, std::function<void()> fn) {
    if (!CanBuild(seq) || !fn) return;
    if (!std::isfinite(at) || at < 0) at = 0;
    TweenNode& s = At(seq);
    SeqItem item;
    // A callback is an item of zero length, told apart from a tween by having no child.
    item.start = item.end = at;
    item.callback = std::move(fn);
    auto pos = std::upper_bound(s.x().items.begin(), s.x().items.end(), at,
                                [](float t, const SeqItem& i) { return t < i.start; });
    s.x().items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at);
}

// ---- TweenEngine --------------------------------------------------------------------------

TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;

// Advances each top-level tween by its own clock and kills those that finish with autoKill set.
// Nested tweens are reached through their sequences.
void TweenEngine::Update(float scaledDt, float unscaledDt) {
    Impl& im = *impl_;
    Impl::Busy busy(im);
    // Negative and NaN steps become 0. Tweens are still visited then, so a new one can start in a
    // frame without elapsed time.
    if (!(scaledDt > 0)) scaledDt = 0;
    if (!(unscaledDt > 0)) unscaledDt = 0;
    // Tweens created by callbacks land past `n` and wait for the next update.
    const size_t n = im.active.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied, because callbacks may add tweens and make the list reallocate.
        const Impl::Entry e = im.active[i];
        TweenNode& node = im.At(e.index);
        if (!node.live || node.generation != e.generation || node.parent != kNoNode) continue;
        // Tested before the paused state, so even a paused tween ends once its linked object is
        // gone.
        if (im.LinkLost(node)) {
            im.KillNode(e.index);
            continue;
        }
        if (node.paused || node.complete) continue;
        const float dt = (node.unscaled ? unscaledDt : scaledDt) * im.timeScale * node.timeScale;
        if (im.AdvanceRunningFloat(node, dt)) continue;
        // The result is tested first: after false, the node no longer belongs to this tween.
        if (im.AdvanceTop(e.index, dt) && node.complete && node.autoKill) im.KillNode(e.index);
    }
    im.Compact();
}

void TweenEngine::SetTimeScale(float scale) {
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Info("Tween: the global time scale must be a finite number >= 0; using 0");
        scale = 0;
    }
    impl_->timeScale = scale;
}

float TweenEngine::TimeScale() const {
    return impl_->timeScale;
}
void TweenEngine::SetDefaultEase(Ease ease) {
    impl_->defaultEase = ease;
}
int TweenEngine::ActiveCount() const {
    // Counts top-level tweens only, including paused and finished ones that have not been killed;
    // a sequence counts as one.
    return impl_->liveTop;
}
size_t TweenEngine::Capacity() const {
    // Slots handed out so far, including those that wait for reuse.
    return impl_->count;
}

int TweenEngine::KillAll(bool complete) {
    Impl& im = *impl_;
    Impl::Busy busy(im);
    int killed = 0;
    const size_t n = im.active.size();  // tweens made by OnKill/OnComplete callbacks survive
    for (size_t i = 0; i < n; ++i) {
        const Impl::Entry e = im.active[i];
        // A callback fired for an earlier entry may have killed this one, so each is resolved
        // again. Nested tweens go with their sequence and are not counted.
        if (!im.Resolve(e.index, e.generation) || im.At(e.index).parent != kNoNode) continue;
        im.KillTop(e.index, complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::Kill(const void* target, bool complete) {
    if (!target) return 0;
    Impl& im = *impl_;
    Impl::Busy busy(im);
    int killed = 0;
    const size_t n = im.active.size();
    for (size_t i = 0; i < n; ++i) {
        const Impl::Entry e = im.active[i];
        if (!im.Resolve(e.index, e.generation) || im.At(e.index).parent != kNoNode) continue;
        // A match inside a sequence ends the whole sequence, not just the matching part.
        if (!im.HasTarget(e.index, target)) continue;
        im.KillTop(e.index, complete);
        ++killed;
    }
    return killed;
}

Tween TweenEngine::MakeValue(ValueSpec spec) {
    if (!spec.pointer && !spec.setter) {
        Log::Info("Tween: a value tween needs a value to write; no tween made");
        return {};
    }
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Value);
    TweenNode& n = im.At(index);
    n.valueType = spec.type;
    // A pointer takes precedence: the setter is used only if there is none.
    n.write = spec.pointer ? WriteFor(spec.type) : WriteKind::Setter;
    n.pointer = spec.pointer;
    // The address doubles as the target by which Kill finds this tween.
    n.target = spec.pointer;
    n.x().getter = std::move(spec.getter);
    n.x().setter = std::move(spec.setter);
    std::copy(spec.given, spec.given + 4, n.given);
    n.duration = SanitizeSeconds(spec.duration, "a duration");
    n.from = spec.from;
    return Tween(this, index, n.generation);
}

Tween TweenEngine::MakeEffect(EffectSpec spec) {
    if (!spec.pointer && !spec.setter) {
        Log::Info("Tween: an effect needs a value to write; no tween made");
        return {};
    }
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Effect);
    TweenNode& n = im.At(index);
    n.ease = Ease::Linear;
    n.effect = spec.effect == Effect::Punch   ? EffectKind::Punch
               : spec.effect == Effect::Shake ? EffectKind::Shake
                                              : EffectKind::Jump;
    n.valueType = detail::ValueType::Vec3;
    n.write = spec.pointer ? WriteKind::Vec3 : WriteKind::Setter;
    n.pointer = spec.pointer;
    n.target = spec.pointer;
    n.x().getter = std::move(spec.getter);
    n.x().setter = std::move(spec.setter);
    n.x().movingTarget = std::move(spec.movingTarget);
    detail::ValueTraits<Vec3>::Pack(spec.vector, n.given);
    n.duration = SanitizeSeconds(spec.duration, "a duration");
    n.strength = spec.strength;
    n.count = spec.count;
    // The factor is an angle of up to 180 for Shake, which ShakePoint divides by 180, and a
    // fraction for the others.
    n.factor = spec.effect == Effect::Shake ? std::clamp(spec.factor, 0.0f, 180.0f)
                                            : std::clamp(spec.factor, 0.0f, 1.0f);
    // Drawn once per tween, so its path stays the same across renders and loops while the next
    // tween gets another.
    n.seed = Hash(im.nextSeed++, 0);
    return Tween(this, index, n.generation);
}

Tween TweenEngine::To(float* value, float end, float duration) {
    ValueSpec s;
    s.type = detail::ValueType::Float;
    s.pointer = value;
    s.given[0] = end;
    s.duration = duration;
    return MakeValue(std::move(s));
}

namespace {
// Spec is deduced, so this free function can fill the engine's spec type without naming it.
template <class T, class Spec>
void FillPointer(Spec& s, T* value, T v, float duration, bool from) {
    s.type = detail::ValueTraits<T>::kType;
    s.pointer = value;
    detail::ValueTraits<T>::Pack(v, s.given);
    s.duration = duration;
    s.from = from;
}
}  // namespace

Tween TweenEngine::To(Vec2* value, Vec2 end, float duration) {
    ValueSpec s;
    FillPointer(s, value, end, duration, false);
    return MakeValue(std::move(s));
}
Tween TweenEngine::To(Vec3* value, Vec3 end, float duration) {
    ValueSpec s;
    FillPointer(s, value, end, duration, false);
    return MakeValue(std::move(s));
}
Tween TweenEngine::To(Color* value, Color end, float duration) {
    ValueSpec s;
    FillPointer(s, value, end, duration, false);
    return MakeValue(std::move(s));
}
Tween TweenEngine::To(Quat* value, Quat end, float duration) {
    ValueSpec s;
    FillPointer(s, value, end, duration, false);
    return MakeValue(std::move(s));
}
Tween TweenEngine::From(float* value, float from, float duration) {
    ValueSpec s;
    FillPointer(s, value, from, duration, true);
    return MakeValue(std::move(s));
}
Tween TweenEngine::From(Vec2* value, Vec2 from, float duration) {
    ValueSpec s;
    FillPointer(s, value, from, duration, true);
    return MakeValue(std::move(s));
}
Tween TweenEngine::From(Vec3* value, Vec3 from, float duration) {
    ValueSpec s;
    FillPointer(s, value, from, duration, true);
    return MakeValue(std::move(s));
}
Tween TweenEngine::From(Color* value, Color from, float duration) {
    ValueSpec s;
    FillPointer(s, value, from, duration, true);
    return MakeValue(std::move(s));
}
Tween TweenEngine::From(Quat* value, Quat from, float duration) {
    ValueSpec s;
    FillPointer(s, value, from, duration, true);
    return MakeValue(std::move(s));
}

Tween TweenEngine::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Info("Tween: a virtual tween needs a callback; no tween made");
        return {};
    }
    ValueSpec s;
    s.setter = [fn = std::move(onValue)](const float* v) { fn(v[0]); };
    s.given[0] = to;
    s.duration = duration;
    // A setter is present at this point, so MakeValue returns a real handle and its index can be
    // used directly.
    Tween t = MakeValue(std::move(s));
    TweenNode& n = impl_->At(t.index_);
    // There is no target to read a start from. The fields Capture would fill are set by hand, and
    // the flag keeps it from overwriting them.
    n.captured = true;
    n.start[0] = from;
    n.end[0] = to;
    n.change[0] = to - from;
    return t;
}

Tween TweenEngine::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Call);
    TweenNode& n = im.At(index);
    n.captured = true;
    // The wait is stored as the duration, not as a delay, so the function is simply the completion
    // callback at the end of the pass.
    n.duration = SanitizeSeconds(delay, "a delay");
    n.unscaled = unscaled;
    // The bit is set only for a real function, because Fire would otherwise call an empty one and
    // throw.
    if (fn) n.callbacks |= kOnComplete;
    n.x().onComplete = std::move(fn);
    return Tween(this, index, n.generation);
}

Tween TweenEngine::Punch(Vec3* value, Vec3 punch, float duration, int vibrato, float elasticity) {
    EffectSpec s;
    s.effect = Effect::Punch;
    s.pointer = value;
    s.vector = punch;
    s.duration = duration;
    s.count = vibrato;
    s.factor = elasticity;
    return MakeEffect(std::move(s));
}

Tween TweenEngine::Shake(Vec3* value, float duration, Vec3 strength, int vibrato, float randomness) {
    EffectSpec s;
    s.effect = Effect::Shake;
    s.pointer = value;
    s.vector = strength;
    s.duration = duration;
    s.count = vibrato;
    s.factor = randomness;
    return MakeEffect(std::move(s));
}

hf::Sequence TweenEngine::NewSequence() {
    Impl& im = *impl_;
    uint32_t index = im.Allocate(NodeKind::Sequence);
    TweenNode& n = im.At(index);
    // A sequence has no value of its own to capture. It starts empty, and its duration grows as
    // items are added.
    n.captured = true;
    return hf::Sequence(this, index, n.generation);
}

}  // namespace hf
