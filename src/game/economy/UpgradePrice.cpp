/*
 * Prices a level by writing the number into the formula's text and evaluating the result; a
 * formula that fails yields no price, which Evaluate turns into +infinity.
 */
#include "game/economy/UpgradePrice.h"

#include <cmath>
#include <limits>

#include "game/economy/AmountText.h"
#include "platform/core/Log.h"
#include "platform/services/ExpressionEvaluator.h"

namespace ZarnokGame::UpgradeSystem {

// Defined here because unique_ptr needs the complete ExpressionEvaluator to destroy it, and the
// header only declares it.
UpgradePrice::UpgradePrice() = default;
UpgradePrice::~UpgradePrice() = default;

float UpgradePrice::Evaluate(float value) {
    return TryEvaluate(value).value_or(std::numeric_limits<float>::infinity());
}

std::optional<float> UpgradePrice::TryEvaluate(float value) {
    if (!parser) parser = std::make_unique<hf::ExpressionEvaluator>();
    // Textual on purpose: the formula is read with x written out, as in "250+-1*250".
    std::string text = equation;
    const std::string x = DefaultFloatText(value);
    // Stepping by x.size() skips the inserted text. With x written as "2", "250+x*250" becomes
    // "250+2*250", which is 750.
    for (size_t at = 0; (at = text.find('x', at)) != std::string::npos; at += x.size())
        text.replace(at, 1, x);

    std::string error;
    std::optional<double> result = parser->Evaluate(text, {}, &error);
    std::optional<float> price;
    // Tested after narrowing: 1e39 is finite as a double but not as a float.
    if (result && std::isfinite(float(*result))) price = float(*result);
    if (!price) {
        if (!result)
            error = error.empty() ? "it does not evaluate" : error;
        else
            error = "its value does not fit a price";
        if (reportedEquation_ != equation) {
            reportedEquation_ = equation;
            hf::Log::Info("UpgradePrice '" + name + "': formula \"" + equation + "\" at x = " + x + ": " +
                          error + "; the purchase is refused.");
        }
    }
    return price;
}

}  // namespace ZarnokGame::UpgradeSystem
