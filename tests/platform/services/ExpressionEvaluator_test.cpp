/*
 * Runs formulas with named variables through the evaluator and checks the value, the error text
 * and the cache. A result is an optional number, and a refusal fills the error string with the
 * quoted formula and the reason. Formulas are cached by text, while variable values must come
 * afresh with each call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/services/ExpressionEvaluator.h"

namespace hf {
namespace {

using ::testing::HasSubstr;

TEST(ExpressionEvaluator, EvaluatesTheFormulasTheGameWrites) {
    struct Case {
        const char* formula;
        double x;
        double expected;
    };
    // A sign may follow an operator, so 250+-1*250 is 250 - 250 = 0 and 250--1*250 is 500. Halves
    // round away from zero, as in round(2.5) = 3, and trunc cuts towards zero.
    const Case cases[] = {
        {"250+-1*250", 0, 0},   {"250+0*250", 0, 250}, {"250+x*250", 1, 500}, {"250--1*250", 0, 500},
        {"x*x+10", 3, 19},      {"x*x+10", -3, 19},    {"-x", 4, -4},         {"2*(3+4)", 0, 14},
        {"2^10", 0, 1024},      {"pow(2, x)", 5, 32},  {"min(x, 10)", 12, 10}, {"max(3, x, 1)", 2, 3},
        {"floor(12.9)", 0, 12}, {"ceil(x/2)", 5, 3},   {"round(2.5)", 0, 3},   {"trunc(-2.7)", 0, -2},
        {"clamp(x, 0, 5)", 9, 5}, {"1e3*x", 2, 2000},  {"  7 ", 0, 7},
    };
    ExpressionEvaluator eval;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        std::string error;
        auto value = eval.Evaluate(c.formula, {{"x", c.x}}, &error);
        // This has to be an ASSERT, because the next check dereferences the optional.
        ASSERT_TRUE(value.has_value()) << error;
        EXPECT_DOUBLE_EQ(*value, c.expected);
    }
}

TEST(ExpressionEvaluator, RefusesWhatHasNoSingleFiniteValue) {
    struct Case {
        const char* formula;
        const char* reason;
    };
    // Division by zero, the root of a negative number and overflow are caught by looking at the
    // result: 10^400 is beyond the range of a double and becomes infinite. The comma in 1,2 parses
    // but yields two values, and that is refused too.
    const Case cases[] = {
        {"250+", "Unexpected end"},  {"(1+2", "parenthesis"},  {"2**3", "Unexpected"},
        {"1/0", "not a finite"},     {"x/0", "not a finite"},  {"0/0", "not a finite"},
        {"sqrt(-1)", "not a finite"}, {"10^400", "not a finite"}, {"y+1", "variable \"y\""},
        {"1,2", "2 results"},        {"", ""},
    };
    ExpressionEvaluator eval;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        std::string error;
        EXPECT_FALSE(eval.Evaluate(c.formula, {{"x", 1}}, &error).has_value());
        EXPECT_THAT(error, HasSubstr("formula \"" + std::string(c.formula) + "\""));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

TEST(ExpressionEvaluator, ACachedFormulaSeesTheNewValuesOfItsVariables) {
    ExpressionEvaluator eval;
    for (int level = 0; level < 100; ++level)
        EXPECT_EQ(eval.Evaluate("250+x*250", {{"x", double(level)}}), 250.0 + level * 250.0);
    // A hundred evaluations with different x values leave one entry, since the variables are not
    // part of the cache key.
    EXPECT_EQ(eval.cachedCount(), 1u);
    EXPECT_EQ(eval.Evaluate("a*b", {{"a", 2}, {"b", 3}}), 6);
    // Variables are matched by name, so their order may change between calls and extra ones are
    // ignored: 4 * 5 = 20.
    EXPECT_EQ(eval.Evaluate("a*b", {{"b", 5}, {"a", 4}, {"unused", 9}}), 20);
    std::string error;
    EXPECT_FALSE(eval.Evaluate("a*b", {{"a", 4}}, &error).has_value()) << "a stale b must not be reused";
    EXPECT_THAT(error, HasSubstr("\"b\""));
}

TEST(ExpressionEvaluator, ABrokenFormulaStaysBrokenAndTheCacheStaysBounded) {
    ExpressionEvaluator eval;
    std::string first, second;
    EXPECT_FALSE(eval.Evaluate("3+*", {}, &first).has_value());
    // The second attempt must report the same error as the first, whether or not the failure was
    // remembered.
    EXPECT_FALSE(eval.Evaluate("3+*", {}, &second).has_value());
    EXPECT_EQ(first, second);
    // A thousand different formulas must not push the cache past kCacheSize, and results stay
    // right throughout.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(eval.Evaluate(std::to_string(i) + "+1"), i + 1);
    EXPECT_LE(eval.cachedCount(), ExpressionEvaluator::kCacheSize);
}

}  // namespace
}  // namespace hf
