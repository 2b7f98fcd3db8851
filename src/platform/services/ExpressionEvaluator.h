#pragma once
// The arithmetic expression evaluator behind price and reward formulas: infix arithmetic with
// precedence, unary minus (also right after an operator, "250+-1*250"), parentheses, '^' for power,
// named variables and the functions min, max, sum, avg, abs, sqrt, exp, ln, log10, sin, cos, ...,
// plus pow(a, b), floor, ceil, round (halves away from zero), trunc and clamp(v, lo, hi).
//
// Parsed formulas are cached (up to kCacheSize, then the cache starts over), so evaluating the same
// formula every frame costs a bytecode run, not a parse. A plain object, not a service: each owner
// (a price or reward asset) keeps its own. Main thread only.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace hf {

class ExpressionEvaluator {
public:
    static constexpr size_t kCacheSize = 256;

    ExpressionEvaluator();
    ~ExpressionEvaluator();
    ExpressionEvaluator(ExpressionEvaluator&&) noexcept;
    ExpressionEvaluator& operator=(ExpressionEvaluator&&) noexcept;

    /// The value of `formula` with the given variables. A syntax error, a variable the formula uses
    /// but that was not given, more than one result ("1,2"), or a result that is not finite
    /// (division by zero, overflow, sqrt(-1)) returns nullopt and sets `error` to a message that
    /// quotes the formula. Nothing is logged: the caller names the asset the formula came from.
    std::optional<double> Evaluate(std::string_view formula,
                                   std::initializer_list<std::pair<std::string_view, double>> variables = {},
                                   std::string* error = nullptr);

    size_t cachedCount() const { return cache_.size(); }

private:
    struct Compiled;
    Compiled& Compile(std::string_view formula);

    std::unordered_map<std::string, std::unique_ptr<Compiled>> cache_;
};

}  // namespace hf
