// Node slots: allocation, recycling once no engine call is on the stack, and the kill that frees a
// slot; the cold settings mirrored by hot flags; the lookups that walk a sequence's contents.
#include <algorithm>

#include "platform/tween/TweenEngineImpl.h"

namespace hf {

float TweenEngine::Impl::FullLength(uint32_t index) const {
    const TweenCold& c = Cold(index);
    return c.delay + Hot(index).duration * static_cast<float>(std::max(c.loops, 1));
}

TweenHot* TweenEngine::Impl::Resolve(uint32_t index, uint32_t generation) {
    if (index >= count) return nullptr;
    TweenHot& n = Hot(index);
    return (n.live && n.generation == generation) ? &n : nullptr;
}

uint32_t TweenEngine::Impl::Allocate(NodeKind kind) {
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        if (count % kChunk == 0) {
            hotChunks.push_back(std::make_unique<TweenHot[]>(kChunk));
            coldChunks.push_back(std::make_unique<TweenCold[]>(kChunk));
        }
        index = count++;
    }
    // Entries of killed tweens are dropped by Update; without updates they would pile up.
    if (active.size() > 64 && active.size() > 2 * static_cast<size_t>(liveTop) && depth == 0) Compact();
    TweenHot& n = Hot(index);
    n.live = true;
    n.kind = kind;
    n.ease = kind == NodeKind::Value ? defaultEase : Ease::Linear;
    active.push_back({index, n.generation});
    ++liveTop;
    return index;
}

void TweenEngine::Impl::Sweep() {
    for (uint32_t index : graveyard) {
        TweenHot& n = Hot(index);
        const uint32_t generation = n.generation;
        n = TweenHot{};
        n.generation = generation;
        TweenCold& c = Cold(index);
        auto items = std::move(c.items);
        auto bounds = std::move(c.bounds);
        items.clear();
        bounds.clear();
        c = TweenCold{};
        c.items = std::move(items);  // keep the capacity: rebuilding a sequence allocates nothing
        c.bounds = std::move(bounds);
        freeList.push_back(index);
    }
    graveyard.clear();
}

void TweenEngine::Impl::Compact() {
    // Every live top-level tween has one entry, so any more are stale.
    if (active.size() == static_cast<size_t>(liveTop)) return;
    std::erase_if(active, [this](const Entry& e) {
        const TweenHot& n = Hot(e.index);
        return !n.live || n.generation != e.generation || n.nested;
    });
}

void TweenEngine::Impl::SetParent(uint32_t index, uint32_t parent) {
    Cold(index).parent = parent;
    Hot(index).nested = parent != kNoNode;
}

void TweenEngine::Impl::SetLoops(uint32_t index, int loops) {
    Cold(index).loops = loops;
    Hot(index).endless = loops < 0;
}

void TweenEngine::Impl::SetDelay(uint32_t index, float seconds) {
    Cold(index).delay = seconds;
    Hot(index).delayed = seconds != 0;
}

void TweenEngine::Impl::SetTimeScale(uint32_t index, float scale) {
    Cold(index).timeScale = scale;
    Hot(index).scaled = scale != 1;
}

void TweenEngine::Impl::SetLink(uint32_t index, ObjectHandle object) {
    TweenCold& c = Cold(index);
    c.link = object;
    Hot(index).watched = c.link || c.nestedLinks;
    // A sequence checks the links of its parts before it writes anything.
    if (c.link)
        for (uint32_t p = c.parent; p != kNoNode; p = Cold(p).parent) MarkLinked(p);
}

void TweenEngine::Impl::MarkLinked(uint32_t index) {
    Cold(index).nestedLinks = true;
    Hot(index).watched = true;
}

void TweenEngine::Impl::KillNode(uint32_t index) {
    TweenHot& n = Hot(index);
    if (!n.live) return;
    n.live = false;
    if (++n.generation == 0) n.generation = 1;  // 0 is the null handle's
    graveyard.push_back(index);
    TweenCold& c = Cold(index);
    for (const SeqItem& item : c.items)
        if (item.child != kNoNode) KillNode(item.child);
    if (n.nested) return;  // nested tweens end with their sequence, silently
    --liveTop;
    if (c.onKill) {
        std::function<void()> fn = std::move(c.onKill);
        c.onKill = nullptr;
        fn();
    }
}

bool TweenEngine::Impl::LinkLost(uint32_t index) const {
    if (!Hot(index).watched) return false;
    const TweenCold& c = Cold(index);
    if (c.link && !ObjectRegistry::Resolve(c.link)) return true;
    if (!c.nestedLinks) return false;
    for (const SeqItem& item : c.items)
        if (item.child != kNoNode && LinkLost(item.child)) return true;
    return false;
}

bool TweenEngine::Impl::HasTarget(uint32_t index, const void* target) const {
    const TweenCold& c = Cold(index);
    if (c.target == target) return true;
    for (const SeqItem& item : c.items)
        if (item.child != kNoNode && HasTarget(item.child, target)) return true;
    return false;
}

bool TweenEngine::Impl::IsAncestor(uint32_t maybeAncestor, uint32_t index) const {
    for (uint32_t i = index; i != kNoNode; i = Cold(i).parent)
        if (i == maybeAncestor) return true;
    return false;
}

}  // namespace hf
