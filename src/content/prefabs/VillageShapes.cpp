#include "content/prefabs/VillageShapes.h"

#include <algorithm>

namespace content {
namespace {

constexpr hf::Color kGlass = hf::Color::Rgb(0x9AD4F0);

struct Cell {
    int x, y, z;
};

/// The cells of a w x d ring at height y, walked round from the front left corner.
std::vector<Cell> Ring(int x0, int z0, int w, int d, int y) {
    std::vector<Cell> out;
    if (w <= 0 || d <= 0) return out;
    if (w == 1 || d == 1) {
        for (int x = 0; x < w; ++x)
            for (int z = 0; z < d; ++z) out.push_back({x0 + x, y, z0 + z});
        return out;
    }
    for (int x = 0; x < w; ++x) out.push_back({x0 + x, y, z0});
    for (int z = 1; z < d; ++z) out.push_back({x0 + w - 1, y, z0 + z});
    for (int x = w - 2; x >= 0; --x) out.push_back({x0 + x, y, z0 + d - 1});
    for (int z = d - 2; z >= 1; --z) out.push_back({x0, y, z0 + z});
    return out;
}

class Blocks {
public:
    Blocks(int width, int depth) : width_(width), depth_(depth) {}

    void Add(Cell c, hf::Color color) {
        for (const Cell& o : cells_)
            if (o.x == c.x && o.y == c.y && o.z == c.z) return;
        cells_.push_back(c);
        colors_.push_back(color);
    }
    std::vector<BlockSpec> Done() const {
        std::vector<BlockSpec> out;
        const float cx = float(width_ - 1) * 0.5f, cz = float(depth_ - 1) * 0.5f;
        for (size_t i = 0; i < cells_.size(); ++i)
            out.push_back({{float(cells_[i].x) - cx, float(cells_[i].y), float(cells_[i].z) - cz}, colors_[i]});
        return out;
    }

private:
    int width_, depth_;
    std::vector<Cell> cells_;
    std::vector<hf::Color> colors_;
};

/// Walls of a w x d body `h` courses high, a door gap in the middle of the front and windows of
/// glass on the second course of the sides.
void Walls(Blocks& b, int w, int d, int h, hf::Color walls, hf::Color trim) {
    const int door = w / 2;
    for (int y = 0; y < h; ++y)
        for (Cell c : Ring(0, 0, w, d, y)) {
            if (c.z == 0 && c.x == door && y < std::min(2, h - 1) && w >= 3) continue;
            const bool corner = (c.x == 0 || c.x == w - 1) && (c.z == 0 || c.z == d - 1);
            const bool window = y == 1 && h >= 3 && !corner && (c.x == 0 || c.x == w - 1) && c.z == d / 2;
            b.Add(c, window ? kGlass : corner ? trim : walls);
        }
}

/// A roof sloping to a ridge along x, with filled gable ends.
void GableRoof(Blocks& b, int w, int d, int y0, hf::Color roof, hf::Color walls) {
    for (int k = 0; 2 * k < d; ++k) {
        const int y = y0 + k;
        for (int x = 0; x < w; ++x) b.Add({x, y, k}, roof);
        for (int x = w - 1; x >= 0; --x) b.Add({x, y, d - 1 - k}, roof);
        for (int z = k + 1; z < d - 1 - k; ++z) {
            b.Add({0, y, z}, walls);
            b.Add({w - 1, y, z}, walls);
        }
    }
}

/// A roof of rings shrinking to a point.
void PyramidRoof(Blocks& b, int w, int d, int y0, hf::Color roof) {
    for (int k = 0; 2 * k < w && 2 * k < d; ++k)
        for (Cell c : Ring(k, k, w - 2 * k, d - 2 * k, y0 + k)) b.Add(c, roof);
}

std::vector<BlockSpec> House(const StructureDef& s) {
    const int w = std::max(2, s.width), d = std::max(2, s.depth), h = s.height;
    Blocks b(w, d);
    Walls(b, w, d, h, s.walls, s.trim);
    GableRoof(b, w, d, h, s.roof, s.walls);
    return b.Done();
}

std::vector<BlockSpec> Tower(const StructureDef& s) {
    const int w = std::max(3, s.width), h = s.height;
    Blocks b(w, w);
    Walls(b, w, w, h, s.walls, s.trim);
    // Battlements: every other block of the top ring.
    auto top = Ring(0, 0, w, w, h);
    for (size_t i = 0; i < top.size(); i += 2) b.Add(top[i], s.roof);
    return b.Done();
}

std::vector<BlockSpec> Mill(const StructureDef& s) {
    const int w = std::max(2, s.width), d = std::max(2, s.depth), h = s.height;
    Blocks b(w, d);
    Walls(b, w, d, h, s.walls, s.trim);
    PyramidRoof(b, w, d, h, s.roof);
    return b.Done();
}

std::vector<BlockSpec> Bridge(const StructureDef& s) {
    // Width is the span, depth the deck's width, height the pillars'.
    const int l = std::max(3, s.width), d = std::max(2, s.depth), h = s.height;
    Blocks b(l, d);
    std::vector<int> pillars{0, l - 1};
    if (l >= 7) pillars.insert(pillars.begin() + 1, l / 2);
    for (int y = 0; y < h; ++y)
        for (int x : pillars)
            for (int z : {0, d - 1}) b.Add({x, y, z}, s.walls);
    for (int x = 0; x < l; ++x)
        for (int z = 0; z < d; ++z) b.Add({x, h, z}, s.trim);
    for (int x = 0; x < l; ++x) {
        b.Add({x, h + 1, 0}, s.roof);
        b.Add({x, h + 1, d - 1}, s.roof);
    }
    return b.Done();
}

std::vector<BlockSpec> Well(const StructureDef& s) {
    const int w = std::max(3, s.width), rim = std::max(1, std::min(2, s.height));
    Blocks b(w, w);
    for (int y = 0; y < rim; ++y)
        for (Cell c : Ring(0, 0, w, w, y)) b.Add(c, s.walls);
    // Two posts on the sides and a little roof across them.
    const int mid = w / 2, postTop = rim + 2;
    for (int y = rim; y < postTop; ++y) {
        b.Add({0, y, mid}, s.trim);
        b.Add({w - 1, y, mid}, s.trim);
    }
    for (int x = 0; x < w; ++x)
        for (int z = std::max(0, mid - 1); z <= std::min(w - 1, mid + 1); ++z) b.Add({x, postTop, z}, s.roof);
    return b.Done();
}

}  // namespace

std::vector<BlockSpec> ShapeBlocks(const StructureDef& structure) {
    switch (structure.shape) {
        case StructureShape::House: return House(structure);
        case StructureShape::Tower: return Tower(structure);
        case StructureShape::Mill: return Mill(structure);
        case StructureShape::Bridge: return Bridge(structure);
        case StructureShape::Well: return Well(structure);
    }
    return {};
}

}  // namespace content
