#pragma once
// The price of an upgrade level as a formula in x, for example "250+x*250". What x stands for is
// the caller's choice (the buying callers pass the level before the purchase minus one).
#include <memory>
#include <optional>
#include <string>

#include "platform/core/AssetDatabase.h"

namespace hf {
class ExpressionEvaluator;
}

namespace ZarnokGame::UpgradeSystem {

class UpgradePrice : public hf::Asset {
public:
    UpgradePrice();
    ~UpgradePrice() override;

    /// Infix arithmetic in x (every lower-case x is replaced by the value's text).
    std::string equation = "250+x*250";

    /// The formula's value at x = `value`, unrounded. A formula that does not evaluate (a syntax
    /// error, division by zero, a result that is not finite) is logged once per formula with the
    /// asset's name and gives +infinity: a price nobody can afford, never a free one.
    float Evaluate(float value);
    /// The same, but nothing for a formula that does not evaluate (also logged).
    std::optional<float> TryEvaluate(float value);

private:
    /// Created on first use and kept.
    std::unique_ptr<hf::ExpressionEvaluator> parser;
    std::optional<std::string> reportedEquation_;  // the broken formula already logged
};

}  // namespace ZarnokGame::UpgradeSystem
