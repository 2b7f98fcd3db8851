// Sequences: building the timeline, laying it out, and moving its playhead so that parts and
// callbacks happen in time order whatever the step.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {

void TweenEngine::Impl::Layout(uint32_t index) {
    TweenHot& n = Hot(index);
    TweenCold& nc = Cold(index);
    if (nc.prepared) return;
    nc.prepared = true;
    nc.bounds.clear();
    nc.bounds.push_back(0);
    for (SeqItem& item : nc.items) {
        if (item.child != kNoNode) {
            TweenHot& c = Hot(item.child);
            TweenCold& cc = Cold(item.child);
            if (c.kind == NodeKind::Sequence) Layout(item.child);
            // AddChild made the same check, but a handle to the part still accepts SetLoops
            // afterwards, so loops and length are both settled again here. A length needs a finite
            // loop count.
            if (cc.loops < 0) {
                Log::Info("Tween: a tween inside a sequence cannot loop forever; it plays once");
                SetLoops(item.child, 1);
            }
            // From here CanBuild refuses changes to a nested sequence, and AddChild refuses to
            // take this part again.
            c.updated = true;
            item.length = FullLength(item.child);
            item.end = item.start + item.length;
            if (cc.link || cc.nestedLinks) MarkLinked(index);
        }
        // The maximum keeps a trailing AppendInterval, which lengthened the duration without
        // adding an item.
        n.duration = std::max(n.duration, item.end);
        nc.bounds.push_back(item.start);
        nc.bounds.push_back(item.end);
    }
    nc.bounds.push_back(n.duration);
    // unique drops only equal neighbours, so the sort must come first. A repeated time would give
    // SequenceMove a step of zero length.
    std::sort(nc.bounds.begin(), nc.bounds.end());
    nc.bounds.erase(std::unique(nc.bounds.begin(), nc.bounds.end()), nc.bounds.end());
}

// Moves the playhead in either direction, cut at the bounds. With bounds 0, 0.5, 1, 2 a move from
// 0.2 to 1.5 becomes (0.2, 0.5], (0.5, 1] and (1, 1.5]. Equal times without includeFrom do
// nothing. False means the sequence died on the way, and the caller must not touch its node again.
bool TweenEngine::Impl::SequenceMove(uint32_t index, float from, float to, bool includeFrom) {
    const std::vector<float>& b = Cold(index).bounds;
    if (from < to || (from == to && includeFrom)) {
        // Step from item time to item time so that everything in between happens in time order.
        size_t j = static_cast<size_t>(std::upper_bound(b.begin(), b.end(), from) - b.begin());
        float lo = from;
        bool first = true;
        while (true) {
            float hi = (j < b.size() && b[j] < to) ? b[j++] : to;
            // Only the first step may include its lower edge. Later steps begin where the previous
            // one ended, so including it again would fire a callback on that bound twice.
            if (!StepForward(index, lo, hi, first && includeFrom)) return false;
            first = false;
            lo = hi;
            if (lo >= to) break;
        }
    } else if (from > to) {
        // lower_bound finds the first bound not below from, so b[j - 1] lies strictly below it.
        // With bounds 0, 0.5, 1, 2 a move from 1 to 0.2 starts at j = 2 and stops at 0.5, then at
        // 0.2.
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
    TweenHot& s = Hot(index);
    TweenCold& sc = Cold(index);
    // A callback or a setter can kill this sequence, and its slot may then serve another tween.
    // The generation taken here tells the two apart, so it is checked after each call that can run
    // outside code.
    const uint32_t generation = s.generation;
    const size_t count = sc.items.size();
    for (size_t i = 0; i < count; ++i) {
        SeqItem& item = sc.items[i];
        if (item.child == kNoNode) {
            if ((lo < item.start && item.start <= hi) || (includeLo && item.start == lo)) {
                item.callback();
                if (!Alive(index, generation)) return false;
            }
        } else if (item.start <= hi && (item.end > lo || (includeLo && item.end >= lo))) {
            // Past its end the part gets exactly item.length, so rounding in hi - item.start
            // cannot leave it just short of complete. A part at 0.5..2 is sent to 1.0 when hi is
            // 1.5.
            Goto(item.child, hi >= item.end ? item.length : std::clamp(hi - item.start, 0.0f, item.length));
            if (!Alive(index, generation)) return false;
        }
    }
    return true;
}

// Mirror of StepForward for a playhead running back from hi to lo: [lo, hi).
bool TweenEngine::Impl::StepBackward(uint32_t index, float hi, float lo) {
    TweenHot& s = Hot(index);
    TweenCold& sc = Cold(index);
    const uint32_t generation = s.generation;
    // Walking the items backwards undoes later parts before earlier ones. The decrement inside the
    // condition lets the unsigned index stop after 0 without wrapping.
    for (size_t i = sc.items.size(); i-- > 0;) {
        SeqItem& item = sc.items[i];
        if (item.child == kNoNode) {
            // A callback exactly at hi is left out, since the playhead already stood there; one
            // exactly at lo fires now.
            if (lo <= item.start && item.start < hi) {
                item.callback();
                if (!Alive(index, generation)) return false;
            }
        } else if (item.start < hi && item.end >= lo) {
            // At or before its start the part goes to exactly 0. A part that ends exactly at lo is
            // also visited and is put at its full length.
            Goto(item.child, lo <= item.start ? 0.0f : std::clamp(lo - item.start, 0.0f, item.length));
            if (!Alive(index, generation)) return false;
        }
    }
    return true;
}

// Prepares a sequence for its next loop; other kinds need nothing. Restart and Incremental put the
// values back first, while Yoyo leaves them where the last pass ended and clears only the flags.
// False means the sequence was killed while its values were being written.
bool TweenEngine::Impl::BeginPass(uint32_t index) {
    TweenHot& n = Hot(index);
    if (n.kind != NodeKind::Sequence) return true;
    if (n.loopType != LoopType::Yoyo) {
        if (!Rewind(index)) return false;
    } else {
        ResetFlags(index);
    }
    n.passFresh = n.loopType != LoopType::Yoyo;
    return true;
}

// Restores the start values of everything the sequence has touched, last item first so that
// tweens of one property end at the earliest start, and resets the items' clocks.
bool TweenEngine::Impl::Rewind(uint32_t index) {
    TweenHot& s = Hot(index);
    TweenCold& sc = Cold(index);
    const uint32_t generation = s.generation;
    for (size_t i = sc.items.size(); i-- > 0;) {
        uint32_t child = sc.items[i].child;
        if (child == kNoNode) continue;
        TweenHot& c = Hot(child);
        if (c.kind == NodeKind::Sequence) {
            if (!Rewind(child)) return false;
        } else if (c.captured && c.kind != NodeKind::Call) {
            if (!RenderValue(child, 0, 0, true)) return false;
        }
        // Writing a value can run a setter that kills the sequence, so this check comes before its
        // items are used again.
        if (!Alive(index, generation)) return false;
        ResetClock(child);
    }
    return true;
}

// Lets the parts begin and complete anew without touching their values or captured starts, down
// through nested sequences.
void TweenEngine::Impl::ResetFlags(uint32_t index) {
    for (SeqItem& item : Cold(index).items) {
        if (item.child == kNoNode) continue;
        TweenHot& c = Hot(item.child);
        c.begun = false;
        c.complete = false;
        c.passFresh = false;  // a yoyo turns at its ends: what is there has fired already
        if (c.kind == NodeKind::Sequence) ResetFlags(item.child);
    }
}

// Guards the building calls. Once Layout has run, the bounds and item lengths are fixed, and a
// late item would be missing from them.
bool TweenEngine::Impl::CanBuild(uint32_t seq) {
    const TweenHot& s = Hot(seq);
    const TweenCold& sc = Cold(seq);
    if (s.updated || sc.prepared) {
        Log::Info("Tween: a sequence cannot change once it has started; the item is not added");
        return false;
    }
    return true;
}

void TweenEngine::Impl::AddChild(uint32_t seq, const Tween& tween, float at) {
    if (!CanBuild(seq)) return;
    // An index and generation mean something only inside the engine that issued them, so the
    // engine is compared before Resolve. A default handle has no engine and is refused too.
    TweenHot* c = tween.engine_ && tween.engine_->impl_.get() == this
                      ? Resolve(tween.index_, tween.generation_)
                      : nullptr;
    if (!c) {
        Log::Info("Tween: only a live tween of the same engine can join a sequence; nothing added");
        return;
    }
    const uint32_t child = tween.index_;
    TweenCold& cc = Cold(child);
    // A part has a single parent, and a sequence may not end up inside itself: ResetFlags and
    // Rewind recurse through the children and would never finish on a cycle.
    if (c->nested || c->updated || IsAncestor(child, seq)) {
        Log::Info(
            "Tween: a tween can join one sequence, before its first update, and not one it holds; nothing "
            "added");
        return;
    }
    if (cc.loops < 0) {
        Log::Info("Tween: a tween inside a sequence cannot loop forever; it plays once");
        SetLoops(child, 1);
    }
    // NaN would also break the ordering that upper_bound depends on below.
    if (!std::isfinite(at) || at < 0) at = 0;
    SetParent(child, seq);
    // Play is refused on a nested tween, so one that joined while paused could never be resumed.
    c->paused = false;
    --liveTop;
    TweenHot& s = Hot(seq);
    TweenCold& sc = Cold(seq);
    SeqItem item;
    item.start = at;
    item.length = FullLength(child);
    item.end = at + item.length;
    item.child = child;
    // upper_bound puts the item after those with the same start, so ties keep the order they were
    // added in. With starts 0, 1, 1, 2 a new item at 1 goes to position 3. StepForward relies on
    // this order.
    auto pos = std::upper_bound(sc.items.begin(), sc.items.end(), at,
                                [](float t, const SeqItem& i) { return t < i.start; });
    sc.items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at + FullLength(child));
    // Join reads this start to line up with the tween added last.
    sc.lastStart = at;
    // The mark goes to each enclosing sequence, up to the outermost.
    if (cc.link || cc.nestedLinks)
        for (uint32_t p = seq; p != kNoNode; p = Cold(p).parent) MarkLinked(p);
}

// An empty function is dropped here, so the step methods can call item.callback unchecked.
// lastStart stays as it is, so a Join after a callback still lines up with the last tween.
void TweenEngine::Impl::AddCallback(uint32_t seq, float at, std::function<void()> fn) {
    if (!CanBuild(seq) || !fn) return;
    if (!std::isfinite(at) || at < 0) at = 0;
    TweenHot& s = Hot(seq);
    TweenCold& sc = Cold(seq);
    SeqItem item;
    item.start = item.end = at;
    item.callback = std::move(fn);
    auto pos = std::upper_bound(sc.items.begin(), sc.items.end(), at,
                                [](float t, const SeqItem& i) { return t < i.start; });
    sc.items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at);
}

}  // namespace hf
