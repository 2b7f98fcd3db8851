#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/SpatialGrid.h"

namespace hf::test {
namespace {

// Boxes on a field, some of them odd: far away, wider than a cell keeps, or not numbers at all.
struct GridCase {
    const char* name;
    float spread;   // boxes lie within +-spread on the ground
    int farEvery;   // every n-th box lies 5,000 units out (0: none)
    int wideEvery;  // every n-th box is 60 x 25 (0: none)
    bool withNaN;   // one box made of NaN
    bool expectDense;
};
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class GridLayouts : public ::testing::TestWithParam<GridCase> {};

// Every box that overlaps a query is reported, whichever layout the grid took, and nothing else.
TEST_P(GridLayouts, ReportsExactlyTheOverlappingBoxes) {
    const GridCase& p = GetParam();
    Random rng(11);
    std::vector<geom::Aabb> boxes;
    for (int i = 0; i < 500; ++i) {
        const float spread = p.farEvery && i % p.farEvery == 0 ? 5000.0f : p.spread;
        Vec3 c{rng.Range(-spread, spread), rng.Range(-2.0f, 2.0f), rng.Range(-spread, spread)};
        Vec3 h{rng.Range(0.05f, 1.5f), rng.Range(0.05f, 1.5f), rng.Range(0.05f, 1.5f)};
        if (p.wideEvery && i % p.wideEvery == 0) h = {30, 0.5f, 12.5f};
        boxes.push_back({c - h, c + h});
    }
    if (p.withNaN) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        boxes[7] = {{nan, nan, nan}, {nan, nan, nan}};
    }

    SpatialGrid grid;
    grid.Build(uint32_t(boxes.size()), [&](uint32_t i) -> const geom::Aabb& { return boxes[i]; });
    EXPECT_EQ(grid.dense(), p.expectDense);

    for (int q = 0; q < 300; ++q) {
        Vec3 c{rng.Range(-p.spread - 5, p.spread + 5), rng.Range(-2.0f, 2.0f),
               rng.Range(-p.spread - 5, p.spread + 5)};
        const float r = q % 25 == 0 ? 60.0f : rng.Range(0.1f, 4.0f);
        const geom::Aabb query{c - Vec3{r, r, r}, c + Vec3{r, r, r}};
        std::vector<uint32_t> expected, found;
        for (uint32_t i = 0; i < boxes.size(); ++i)
            if (geom::Overlaps(query, boxes[i])) expected.push_back(i);
        grid.Query(query, [&](uint32_t i) { found.push_back(i); });
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        ASSERT_EQ(found, expected) << "query " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, GridLayouts,
                         ::testing::Values(GridCase{"compact field", 40, 0, 0, false, true},
                                           GridCase{"compact field with wide boxes", 40, 0, 97, false, true},
                                           GridCase{"a few boxes far out", 40, 50, 97, false, false},
                                           GridCase{"a box of NaN", 40, 0, 0, true, false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// A grid rebuilt with fewer boxes forgets the ones it had.
TEST(SpatialGrid, ARebuildReplacesTheContent) {
    std::vector<geom::Aabb> boxes{{{0, 0, 0}, {1, 1, 1}}, {{10, 0, 10}, {11, 1, 11}}};
    SpatialGrid grid;
    grid.Build(2, [&](uint32_t i) -> const geom::Aabb& { return boxes[i]; });
    grid.Build(1, [&](uint32_t i) -> const geom::Aabb& { return boxes[i]; });
    std::vector<uint32_t> found;
    grid.Query({{-100, -100, -100}, {100, 100, 100}}, [&](uint32_t i) { found.push_back(i); });
    EXPECT_EQ(found, std::vector<uint32_t>{0});
}

}  // namespace
}  // namespace hf::test
