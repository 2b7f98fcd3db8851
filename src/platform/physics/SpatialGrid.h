#pragma once
// Internal to the physics module: a uniform grid on the ground (XZ) plane over a snapshot of boxes,
// hashed into a fixed number of buckets so the ground need not be bounded. Built in one pass (a
// counting sort); a query visits the buckets of the cells its box covers, so its cost depends on how
// crowded that neighbourhood is, not on how many boxes there are. Buffers are kept between builds.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/Geometry.h"

namespace hf {

class SpatialGrid {
public:
    /// `cellSize` in world units: about the size of the typical collider and query.
    explicit SpatialGrid(float cellSize = 2.0f) : cell_(cellSize), inv_(1.0f / cellSize) {}

    /// Replaces the content with boxes 0..count-1; boxOf(i) gives box i.
    template <class BoxOf>
    void Build(uint32_t count, BoxOf&& boxOf);

    /// Calls fn(i) for every box whose cells meet `box`'s cells; a box may be reported more than
    /// once and boxes that do not overlap `box` may be reported too: callers dedupe and test.
    template <class Fn>
    void Query(const geom::Aabb& box, Fn&& fn) const;

    uint32_t size() const { return count_; }
    /// Times a buffer had to grow (allocation counter for tests).
    uint64_t growths() const { return growths_; }

private:
    // Boxes covering more cells than this are kept aside and offered to every query.
    static constexpr int kMaxCellsPerBox = 16;

    struct Range {
        int x0, z0, x1, z1;
        int64_t cells() const { return (int64_t(x1) - x0 + 1) * (int64_t(z1) - z0 + 1); }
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
        return ((uint32_t(x) * 73856093u) ^ (uint32_t(z) * 19349663u)) & mask_;
    }
    template <class V>
    void Reserve(V& v, size_t n) {
        if (v.capacity() < n) {
            ++growths_;
            v.reserve(n);
        }
    }

    float cell_, inv_;
    uint32_t count_ = 0;
    uint32_t mask_ = 0;
    std::vector<uint32_t> start_;  // bucket b holds items_[start_[b] .. start_[b + 1])
    std::vector<uint32_t> items_;
    std::vector<uint32_t> wide_;  // boxes over kMaxCellsPerBox cells
    uint64_t growths_ = 0;
};

template <class BoxOf>
void SpatialGrid::Build(uint32_t count, BoxOf&& boxOf) {
    count_ = count;
    uint32_t buckets = 64;
    while (buckets < count * 2u) buckets <<= 1;
    mask_ = buckets - 1;
    Reserve(start_, buckets + 1);
    start_.assign(buckets + 1, 0);
    wide_.clear();
    uint32_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Range r = RangeOf(boxOf(i));
        if (r.cells() > kMaxCellsPerBox) {
            if (wide_.size() == wide_.capacity()) ++growths_;
            wide_.push_back(i);
            continue;
        }
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) ++start_[Bucket(x, z) + 1];
        total += uint32_t(r.cells());
    }
    for (uint32_t b = 0; b < buckets; ++b) start_[b + 1] += start_[b];
    Reserve(items_, total);
    items_.resize(total);
    // start_[b] walks forward while filling, ending where bucket b + 1 begins; shifted back below.
    for (uint32_t i = 0; i < count; ++i) {
        Range r = RangeOf(boxOf(i));
        if (r.cells() > kMaxCellsPerBox) continue;
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) items_[start_[Bucket(x, z)]++] = i;
    }
    for (uint32_t b = buckets; b > 0; --b) start_[b] = start_[b - 1];
    start_[0] = 0;
}

template <class Fn>
void SpatialGrid::Query(const geom::Aabb& box, Fn&& fn) const {
    if (count_ == 0) return;
    Range r = RangeOf(box);
    // A query wider than the table visits every bucket anyway: list every box once instead.
    if (r.cells() > int64_t(mask_) + 1) {
        for (uint32_t i = 0; i < count_; ++i) fn(i);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            uint32_t b = Bucket(x, z);
            for (uint32_t k = start_[b]; k < start_[b + 1]; ++k) fn(items_[k]);
        }
    for (uint32_t i : wide_) fn(i);
}

}  // namespace hf
