/*
 * Stress test for the memory behind components. It adds components of four sizes to one object,
 * destroys a third of them, adds more so that freed memory can be used again, and then checks that
 * each remaining component still holds the bytes it was filled with. A vector pairs each component
 * with its mark, and its entries must be dropped together with the components they point to.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Slab.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

// Fills every byte it owns with its own mark, so an overlap with a neighbour shows as a wrong byte.
template <size_t N>
struct Marked : Component {
    explicit Marked(uint8_t mark) { bytes.fill(mark); }
    // The expected mark comes from the caller's list and is not kept in the component, where an
    // overlapping write could change it too.
    bool Intact(uint8_t mark) const {
        for (uint8_t b : bytes)
            if (b != mark) return false;
        return true;
    }
    std::array<uint8_t, N> bytes;
};

class SlabTest : public EngineFixture {
protected:
    SlabTest() { LoadTestScene(); }
};

TEST_F(SlabTest, ComponentsOfMixedSizesKeepTheirBytesThroughFreesAndReuse) {
    GameObject* go = GameObject::Create("holder");
    std::vector<std::pair<Component*, uint8_t>> live;
    // Cycles through the four sizes, so neighbours in creation order differ both in size and in
    // mark. The mark wraps at 256: i = 300 gives 44.
    auto add = [&](int i) {
        const auto mark = uint8_t(i);
        switch (i % 4) {
            case 0: live.push_back({go->AddComponent<Marked<1>>(mark), mark}); break;
            case 1: live.push_back({go->AddComponent<Marked<40>>(mark), mark}); break;
            case 2: live.push_back({go->AddComponent<Marked<300>>(mark), mark}); break;
            // The array alone is 8 bytes longer than slab::kLargest, so this component exceeds
            // that size whatever its base adds.
            default: live.push_back({go->AddComponent<Marked<slab::kLargest + 8>>(mark), mark}); break;
        }
    };
    for (int i = 0; i < 400; ++i) add(i);
    // Frees every third one, then refills the freed slots.
    for (size_t k = 0; k < live.size(); k += 3) engine->Destroy(live[k].first);
    // The frame completes the 134 destroys before new components are added. Steps of three against
    // a cycle of four reach all the sizes: indices 0, 3, 6, 9 are cases 0, 3, 2, 1.
    Run(1);
    // Drops entries 0, 3, 6 and so on, the same stride as the destroying loop. If the two
    // differed, or live grew in between, pointers to destroyed components would stay in the list.
    std::erase_if(live, [&, k = size_t(0)](const auto&) mutable { return k++ % 3 == 0; });
    for (int i = 400; i < 700; ++i) add(i);
    for (auto& [c, mark] : live) {
        // Stays false if none of the casts matches, so a component whose type can no longer be
        // recognised fails as well.
        bool intact = false;
        if (auto* m = dynamic_cast<Marked<1>*>(c)) intact = m->Intact(mark);
        if (auto* m = dynamic_cast<Marked<40>*>(c)) intact = m->Intact(mark);
        if (auto* m = dynamic_cast<Marked<300>*>(c)) intact = m->Intact(mark);
        if (auto* m = dynamic_cast<Marked<slab::kLargest + 8>*>(c)) intact = m->Intact(mark);
        // Converted to int because a uint8_t would be printed as a character.
        ASSERT_TRUE(intact) << "component marked " << int(mark);
    }
}

}  // namespace
}  // namespace hf::test
