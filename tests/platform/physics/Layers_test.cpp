/*
 * Checks the table that links layer names to numbers, and the masks built from it. The table is
 * static and shared, so the fixture resets it after each test and keeps stderr quiet meanwhile.
 * Bad input is logged and changes nothing.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Layers.h"

namespace hf::test {
namespace {

class LayersTest : public ::testing::Test {
protected:
    LayersTest() { Log::SetStderr(false); }
    ~LayersTest() override {
        Layers::Reset();
        Log::SetStderr(true);
    }
};

TEST_F(LayersTest, NamesMapToLayersAndMasks) {
    ASSERT_TRUE(Layers::Define(8, "Player"));
    ASSERT_TRUE(Layers::Define(9, "Enemy"));
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 9);
    EXPECT_EQ(Layers::LayerToName(8), "Player");
    // A number outside the table reads as an empty name, the same as an unnamed layer.
    EXPECT_EQ(Layers::LayerToName(40), "");
    LayerMask m = Layers::GetMask({"Player", "Enemy"});
    EXPECT_EQ(m, LayerMask::Of({8, 9}));
    EXPECT_TRUE(m.Contains(9));
    EXPECT_FALSE(m.Contains(0));
    // -1 is what a failed name lookup returns, so even the full mask must not contain it.
    EXPECT_FALSE(LayerMask::Everything().Contains(-1));
    EXPECT_EQ(LayerMask::Everything().Without(8).Without(9), ~m);
}

TEST_F(LayersTest, UnknownNamesAndBadDefinitionsAreLoggedAndChangeNothing) {
    LogCapture logs;
    ASSERT_TRUE(Layers::Define(8, "Player"));
    EXPECT_EQ(Layers::NameToLayer("Stickman"), -1);
    EXPECT_TRUE(logs.Contains("no layer is named 'Stickman'"));
    // An unknown name adds no bit, and the known ones still count.
    EXPECT_EQ(Layers::GetMask({"Player", "Stickman"}), LayerMask::Of({8}));
    // Valid layers end at 31.
    EXPECT_FALSE(Layers::Define(32, "Far"));
    EXPECT_FALSE(Layers::Define(9, "Player"));  // the name is taken
    EXPECT_FALSE(Layers::Define(9, ""));
    EXPECT_EQ(Layers::LayerToName(9), "");
    EXPECT_EQ(Layers::NameToLayer("Player"), 8);
    // A layer that no name resolves to leaves a mask as it was.
    EXPECT_EQ(LayerMask::Everything().Without(Layers::NameToLayer("Stickman")), LayerMask::Everything());
}

}  // namespace
}  // namespace hf::test
