// Sequences: building the timeline, laying it out, and moving its playhead so that parts and
// callbacks happen in time order whatever the step.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngineImpl.h"

namespace hf {

void TweenEngine::Impl::Layout(uint32_t index) {
    TweenNode& n = At(index);
    if (n.prepared) return;
    n.prepared = true;
    n.x().bounds.clear();
    n.x().bounds.push_back(0);
    for (SeqItem& item : n.x().items) {
        if (item.child != kNoNode) {
            TweenNode& c = At(item.child);
            if (c.kind == NodeKind::Sequence) Layout(item.child);
            if (c.loops < 0) {
                Log::Info("Tween: a tween inside a sequence cannot loop forever; it plays once");
                c.loops = 1;
            }
            c.updated = true;
            item.length = FullLength(c);
            item.end = item.start + item.length;
            if (c.link || c.nestedLinks) n.nestedLinks = true;
        }
        n.duration = std::max(n.duration, item.end);
        n.x().bounds.push_back(item.start);
        n.x().bounds.push_back(item.end);
    }
    n.x().bounds.push_back(n.duration);
    std::sort(n.x().bounds.begin(), n.x().bounds.end());
    n.x().bounds.erase(std::unique(n.x().bounds.begin(), n.x().bounds.end()), n.x().bounds.end());
}

bool TweenEngine::Impl::SequenceMove(uint32_t index, float from, float to, bool includeFrom) {
    TweenNode& s = At(index);
    const std::vector<float>& b = s.x().bounds;
    if (from < to || (from == to && includeFrom)) {
        // Step from item time to item time so that everything in between happens in time order.
        size_t j = static_cast<size_t>(std::upper_bound(b.begin(), b.end(), from) - b.begin());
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

bool TweenEngine::Impl::BeginPass(uint32_t index) {
    TweenNode& n = At(index);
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
    TweenNode& s = At(index);
    const uint32_t generation = s.generation;
    for (size_t i = s.x().items.size(); i-- > 0;) {
        uint32_t child = s.x().items[i].child;
        if (child == kNoNode) continue;
        TweenNode& c = At(child);
        if (c.kind == NodeKind::Sequence) {
            if (!Rewind(child)) return false;
        } else if (c.captured && c.kind != NodeKind::Call) {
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
        c.begun = false;
        c.complete = false;
        c.passFresh = false;  // a yoyo turns at its ends: what is there has fired already
        if (c.kind == NodeKind::Sequence) ResetFlags(item.child);
    }
}

bool TweenEngine::Impl::CanBuild(uint32_t seq) {
    const TweenNode& s = At(seq);
    if (s.updated || s.prepared) {
        Log::Info("Tween: a sequence cannot change once it has started; the item is not added");
        return false;
    }
    return true;
}

void TweenEngine::Impl::AddChild(uint32_t seq, const Tween& tween, float at) {
    if (!CanBuild(seq)) return;
    TweenNode* c = tween.engine_ && tween.engine_->impl_.get() == this
                       ? Resolve(tween.index_, tween.generation_)
                       : nullptr;
    if (!c) {
        Log::Info("Tween: only a live tween of the same engine can join a sequence; nothing added");
        return;
    }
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
    c->parent = seq;
    c->paused = false;
    --liveTop;
    TweenNode& s = At(seq);
    SeqItem item;
    item.start = at;
    item.length = FullLength(*c);
    item.end = at + item.length;
    item.child = tween.index_;
    auto pos = std::upper_bound(s.x().items.begin(), s.x().items.end(), at,
                                [](float t, const SeqItem& i) { return t < i.start; });
    s.x().items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at + FullLength(*c));
    s.lastStart = at;
    if (c->link || c->nestedLinks)
        for (uint32_t p = seq; p != kNoNode; p = At(p).parent) At(p).nestedLinks = true;
}

void TweenEngine::Impl::AddCallback(uint32_t seq, float at, std::function<void()> fn) {
    if (!CanBuild(seq) || !fn) return;
    if (!std::isfinite(at) || at < 0) at = 0;
    TweenNode& s = At(seq);
    SeqItem item;
    item.start = item.end = at;
    item.callback = std::move(fn);
    auto pos = std::upper_bound(s.x().items.begin(), s.x().items.end(), at,
                                [](float t, const SeqItem& i) { return t < i.start; });
    s.x().items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at);
}

}  // namespace hf
