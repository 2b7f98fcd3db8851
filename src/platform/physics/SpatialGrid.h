#pragma once
// Internal to the physics module: a uniform grid on the ground (XZ) plane over a snapshot of boxes.
// Built in one pass (a counting sort). Where the boxes lie close enough together, the cells are laid
// out densely over their extent, row by row, so a query reads each row of cells it covers as one
// run of memory and never meets a box from elsewhere; boxes spread too far apart for that are
// hashed into a fixed number of buckets instead, so the ground need not be bounded. Each cell keeps
// a copy of its boxes beside their numbers: a query rejects what it does not overlap without
// touching the caller's data. Buffers are kept between builds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/Geometry.h"

namespace hf {

class SpatialGrid {
public:
    /// `cellSize` in world units: about the size of the typical collider and query.
    explicit SpatialGrid(float cellSize = 2.0f) : inv_(1.0f / cellSize) {}

    /// Replaces the content with boxes 0..count-1; boxOf(i) gives box i.
    template <class BoxOf>
    void Build(uint32_t count, BoxOf&& boxOf);

    /// Calls fn(i) for every box that overlaps `box` (touching counts). A box may be reported more
    /// than once: callers dedupe.
    template <class Fn>
    void Query(const geom::Aabb& box, Fn&& fn) const;

    uint32_t size() const { return count_; }
    /// True while the cells are laid out densely (for tests).
    bool dense() const { return dense_; }
    /// Times a buffer had to grow (allocation counter for tests).
    uint64_t growths() const { return growths_; }

private:
    // Boxes covering more cells than this are kept aside and offered to every query.
    static constexpr int kMaxCellsPerBox = 16;
    // The dense layout is taken while it needs at most this many cells per box (plus a few).
    static constexpr int64_t kDenseCellsPerBox = 8;

    struct Range {
        int x0, z0, x1, z1;
        int64_t cells() const { return (int64_t(x1) - x0 + 1) * (int64_t(z1) - z0 + 1); }
    };
    struct Item {
        geom::Aabb box;
        uint32_t index;
    };
    int CellOf(float v) const {
        float c = std::floor(v * inv_);
        if (!(c > -1e8f)) return -100000000;  // also NaN
        if (c > 1e8f) return 100000000;
        return int(c);
    }
    Range RangeOf(const geom::Aabb& b) const {
        return {CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
    }
    uint32_t Bucket(int x, int z) const {
        if (dense_) return uint32_t(x - area_.x0) * uint32_t(rowLength_) + uint32_t(z - area_.z0);
        return ((uint32_t(x) * 73856093u) ^ (uint32_t(z) * 19349663u)) & mask_;
    }
    static void Report(const Item& item, const geom::Aabb& box, auto& fn) {
        if (geom::Overlaps(box, item.box)) fn(item.index);
    }
    template <class V>
    void Reserve(V& v, size_t n) {
        if (v.capacity() < n) {
            ++growths_;
            v.reserve(n);
        }
    }

    float inv_;
    uint32_t count_ = 0;
    bool dense_ = false;
    Range area_{};       // dense: the cells laid out, rows along x
    int rowLength_ = 0;  // dense: cells per row (along z)
    uint32_t mask_ = 0;  // hashed: buckets - 1
    uint32_t buckets_ = 0;
    std::vector<uint32_t> start_;  // bucket b holds items_[start_[b] .. start_[b + 1])
    std::vector<Item> items_;
    std::vector<Item> wide_;  // boxes over kMaxCellsPerBox cells
    uint64_t growths_ = 0;
};

template <class BoxOf>
void SpatialGrid::Build(uint32_t count, BoxOf&& boxOf) {
    count_ = count;
    wide_.clear();
    // The extent of the boxes kept in cells decides the layout.
    bool any = false;
    for (uint32_t i = 0; i < count; ++i) {
        const Range r = RangeOf(boxOf(i));
        if (r.cells() > kMaxCellsPerBox) continue;
        area_ = any ? Range{std::min(area_.x0, r.x0), std::min(area_.z0, r.z0), std::max(area_.x1, r.x1),
                            std::max(area_.z1, r.z1)}
                    : r;
        any = true;
    }
    dense_ = any && area_.cells() <= kDenseCellsPerBox * int64_t(count) + 64;
    if (dense_) {
        rowLength_ = area_.z1 - area_.z0 + 1;
        buckets_ = uint32_t(area_.cells());
    } else {
        buckets_ = 64;
        while (buckets_ < count * 2u) buckets_ <<= 1;
        mask_ = buckets_ - 1;
    }
    Reserve(start_, buckets_ + 1);
    start_.assign(buckets_ + 1, 0);
    uint32_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const geom::Aabb& b = boxOf(i);
        const Range r = RangeOf(b);
        if (r.cells() > kMaxCellsPerBox) {
            if (wide_.size() == wide_.capacity()) ++growths_;
            wide_.push_back({b, i});
            continue;
        }
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) ++start_[Bucket(x, z) + 1];
        total += uint32_t(r.cells());
    }
    for (uint32_t b = 0; b < buckets_; ++b) start_[b + 1] += start_[b];
    Reserve(items_, total);
    items_.resize(total);
    // start_[b] walks forward while filling, ending where bucket b + 1 begins; shifted back below.
    for (uint32_t i = 0; i < count; ++i) {
        const geom::Aabb& b = boxOf(i);
        const Range r = RangeOf(b);
        if (r.cells() > kMaxCellsPerBox) continue;
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) items_[start_[Bucket(x, z)]++] = {b, i};
    }
    for (uint32_t b = buckets_; b > 0; --b) start_[b] = start_[b - 1];
    start_[0] = 0;
}

template <class Fn>
void SpatialGrid::Query(const geom::Aabb& box, Fn&& fn) const {
    if (count_ == 0) return;
    const Range r = RangeOf(box);
    if (dense_) {
        // Cells beyond the area hold nothing; a row of cells is one run of items.
        const Range c{std::max(r.x0, area_.x0), std::max(r.z0, area_.z0), std::min(r.x1, area_.x1),
                      std::min(r.z1, area_.z1)};
        if (c.x0 <= c.x1 && c.z0 <= c.z1)
            for (int x = c.x0; x <= c.x1; ++x) {
                const uint32_t end = start_[Bucket(x, c.z1) + 1];
                for (uint32_t k = start_[Bucket(x, c.z0)]; k < end; ++k) Report(items_[k], box, fn);
            }
    } else if (r.cells() > int64_t(buckets_)) {
        // A query wider than the table visits every bucket anyway.
        for (const Item& item : items_) Report(item, box, fn);
    } else {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) {
                const uint32_t b = Bucket(x, z);
                for (uint32_t k = start_[b]; k < start_[b + 1]; ++k) Report(items_[k], box, fn);
            }
    }
    for (const Item& item : wide_) Report(item, box, fn);
}

}  // namespace hf
