// Node slots: allocation, recycling once no engine call is on the stack, and the kill that frees a
// slot; also the lookups that walk a node's sequence contents.
#include <algorithm>

#include "platform/tween/TweenEngineImpl.h"

namespace hf {

float FullLength(const TweenNode& n) {
    return n.delay + n.duration * static_cast<float>(std::max(n.loops, 1));
}

TweenNode* TweenEngine::Impl::Resolve(uint32_t index, uint32_t generation) {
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
    n.ease = kind == NodeKind::Value ? defaultEase : Ease::Linear;
    active.push_back({index, n.generation});
    ++liveTop;
    return index;
}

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
        n.generation = generation;
        n.extras = extras;
        n.x().items = std::move(items);  // keep the capacity: rebuilding a sequence allocates nothing
        n.x().bounds = std::move(bounds);
        freeList.push_back(index);
    }
    graveyard.clear();
}

void TweenEngine::Impl::Compact() {
    std::erase_if(active, [this](const Entry& e) {
        const TweenNode& n = At(e.index);
        return !n.live || n.generation != e.generation || n.parent != kNoNode;
    });
}

void TweenEngine::Impl::KillNode(uint32_t index) {
    TweenNode& n = At(index);
    if (!n.live) return;
    n.live = false;
    if (++n.generation == 0) n.generation = 1;  // 0 is the null handle's
    graveyard.push_back(index);
    for (const SeqItem& item : n.x().items)
        if (item.child != kNoNode) KillNode(item.child);
    if (n.parent != kNoNode) return;  // nested tweens end with their sequence, silently
    --liveTop;
    if (n.x().onKill) {
        std::function<void()> fn = std::move(n.x().onKill);
        n.x().onKill = nullptr;
        fn();
    }
}

bool TweenEngine::Impl::LinkLost(const TweenNode& n) const {
    if (n.link && !ObjectRegistry::Resolve(n.link)) return true;
    if (!n.nestedLinks) return false;
    for (const SeqItem& item : n.x().items)
        if (item.child != kNoNode && LinkLost(At(item.child))) return true;
    return false;
}

bool TweenEngine::Impl::HasTarget(uint32_t index, const void* target) const {
    const TweenNode& n = At(index);
    if (n.target == target) return true;
    for (const SeqItem& item : n.x().items)
        if (item.child != kNoNode && HasTarget(item.child, target)) return true;
    return false;
}

bool TweenEngine::Impl::IsAncestor(uint32_t maybeAncestor, uint32_t index) const {
    for (uint32_t i = index; i != kNoNode; i = At(i).parent)
        if (i == maybeAncestor) return true;
    return false;
}

}  // namespace hf
