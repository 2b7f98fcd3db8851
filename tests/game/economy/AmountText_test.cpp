/*
 * Pins how money figures are shortened for the screen. The plain tests call the formatting
 * functions directly with a value and its expected text. The fixture test then checks the rate
 * text once a display component has put it between "$" and "/s".
 */
#include <gtest/gtest.h>

#include "game/economy/AmountText.h"
#include "game/economy/MoneyPerSecondDisplay.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

struct Case {
    float value;
    const char* text;
};

// The unit is picked before rounding, so 999600 is 999.6 thousand and reads 1000K, not 1M. Values
// below 10000, negative ones included, are not shortened.
TEST(CompactAmountText, ThresholdsAndHalvesToEven) {
    const Case cases[] = {
        {0, "0"},          {0.5f, "0"},       {1.5f, "2"},     {2.5f, "2"},        {500, "500"},
        {9999, "9999"},    {10000, "10K"},    {12345, "12K"},  {12500, "12K"},     {13500, "14K"},
        {999600, "1000K"}, {999999, "1000K"}, {1000000, "1M"}, {1500000, "2M"},    {2500000, "2M"},
        {1234567, "1M"},   {-3.5f, "-4"},     {-0.4f, "0"},    {-20000, "-20000"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompactAmountText(c.value), c.text) << c.value;
}

// 9999.96 is still under 10000 when the unit is picked, then rounds to "10000" without a K. A zero
// decimal is dropped: 15000 gives 15K.
TEST(CompactRateText, OneDecimalRoundedHalfAwayFromZero) {
    const Case cases[] = {
        {0, "0"},         {12.34f, "12.3"}, {1.25f, "1.3"},    {9999.96f, "10000"},
        {10500, "10.5K"}, {15000, "15K"},   {1250000, "1.3M"}, {-0.04f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompactRateText(c.value), c.text) << c.value;
}

TEST(DefaultFloatText, ShortestFormThatReadsBack) {
    EXPECT_EQ(DefaultFloatText(3), "3");
    EXPECT_EQ(DefaultFloatText(-1), "-1");
    EXPECT_EQ(DefaultFloatText(262.5f), "262.5");
    EXPECT_EQ(DefaultFloatText(0.1f), "0.1");
}

class RateDisplayTest : public EngineFixture {};

TEST_F(RateDisplayTest, WritesDollarRateAndPerSecond) {
    LoadTestScene();
    auto* go = GameObject::Create("Rate");
    auto* display = go->AddComponent<MoneyPerSecondDisplay>();
    display->textField = go->AddComponent<Text>();
    display->OnMoneyPerSecondChanged(1500);
    EXPECT_EQ(display->textField->text, "$1500/s");
    display->OnMoneyPerSecondChanged(10500);
    EXPECT_EQ(display->textField->text, "$10.5K/s");
    display->OnMoneyPerSecondChanged(0);
    EXPECT_EQ(display->textField->text, "$0/s");
}

}  // namespace
}  // namespace hf::test
