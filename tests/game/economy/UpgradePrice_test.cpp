/*
 * Checks price formulas written as text, in which x stands for a number. Evaluate turns a formula
 * into a price and gives positive infinity when it cannot, while TryEvaluate returns an empty
 * optional. A broken formula is logged once per object, and replacing the equation must take
 * effect on the next call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/UpgradePrice.h"
#include "platform/core/Log.h"

namespace hf::test {
namespace {

using ZarnokGame::UpgradeSystem::UpgradePrice;

// The power binds tighter than the product: 1000 * 3^2 is 9000. A negative price is returned as it
// is, not raised to zero.
TEST(UpgradePrice, EvaluatesTheFormulaWithXWrittenOut) {
    struct Case {
        const char* equation;
        float x;
        float price;
    } cases[] = {
        {"250+x*250", 0, 250},     {"250+x*250", 1, 500},    {"250+x*250", -1, 0},  // reads 250+-1*250
        {"250+x*250", 3, 1000},    {"250+x*250", 0.5f, 375}, {"x*x", 1.5f, 2.25f},
        {"1000*(x+1)^2", 2, 9000}, {"(x+1)*-100", 1, -200},
    };
    for (const Case& c : cases) {
        UpgradePrice p;
        p.equation = c.equation;
        EXPECT_FLOAT_EQ(p.Evaluate(c.x), c.price) << c.equation << " at " << c.x;
    }
}

TEST(UpgradePrice, DefaultFormulaIsTwoHundredFiftyPerLevel) {
    UpgradePrice p;
    EXPECT_EQ(p.equation, "250+x*250");
    EXPECT_EQ(p.Evaluate(2), 750);
}

// A broken formula must never make a purchase free: it is unaffordable, and it says so once.
TEST(UpgradePrice, BrokenFormulaIsUnaffordableAndLoggedOnceWithItsAsset) {
    const char* broken[] = {"250+", "1/0", "x/(x-3)", "sqrt(-1)", "abc", "", "1e39", "2,3"};
    for (const char* equation : broken) {
        // Capture and price are new for each formula, so the two evaluations below must together
        // leave a single line.
        LogCapture log;
        UpgradePrice p;
        p.name = "TurretPrice";
        p.equation = equation;
        float price = p.Evaluate(3);
        // The sign matters: a price of minus infinity would be covered by any balance.
        EXPECT_TRUE(std::isinf(price) && price > 0) << equation;
        EXPECT_FALSE(p.TryEvaluate(3).has_value()) << equation;
        ASSERT_EQ(log.lines().size(), 1u) << equation;
        EXPECT_NE(log.lines()[0].find("TurretPrice"), std::string::npos);
        EXPECT_NE(log.lines()[0].find(std::string("\"") + equation + "\""), std::string::npos)
            << log.lines()[0];
        EXPECT_FALSE(499 >= price);  // as every buyer compares: never affordable
    }
}

TEST(UpgradePrice, FormulaFixedAfterAnErrorEvaluatesAgain) {
    UpgradePrice p;
    p.equation = "250+*";
    EXPECT_TRUE(std::isinf(p.Evaluate(0)));
    p.equation = "100+x";
    EXPECT_EQ(p.Evaluate(1), 101);
}

}  // namespace
}  // namespace hf::test
