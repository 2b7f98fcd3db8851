/*
 * Evaluates formulas with muParser, parsing a formula once and rerunning its bytecode while it
 * stays cached. Evaluate fetches the entry from Compile, copies the caller's values into the
 * entry's variable slots and runs the parser. A parse failure is cached too, as error text, so a
 * bad formula fails again without another parse.
 */
#include "platform/services/ExpressionEvaluator.h"

#include <muParser.h>

#include <cmath>
#include <vector>

namespace hf {
namespace {

// These wrappers have one plain double signature each. The std functions are overloaded, so their
// bare names would not tell DefineFun which one to take.
double Pow(double a, double b) { return std::pow(a, b); }
double Floor(double v) { return std::floor(v); }
double Ceil(double v) { return std::ceil(v); }
double Round(double v) { return std::round(v); }
double Trunc(double v) { return std::trunc(v); }
double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::string Quoted(std::string_view formula) { return "formula \"" + std::string(formula) + "\""; }

}  // namespace

// One cache entry. `values` is allocated once and not resized, because the parser holds the
// addresses of its elements.
struct ExpressionEvaluator::Compiled {
    mu::Parser parser;
    std::vector<std::string> names;  // variables the formula uses
    std::unique_ptr<double[]> values;  // their storage; muParser keeps pointers into it
    std::string error;                 // non-empty: the formula does not parse
};

// Defaulted here rather than in the header because destroying the cache's unique_ptrs needs the
// complete Compiled type.
ExpressionEvaluator::ExpressionEvaluator() = default;
ExpressionEvaluator::~ExpressionEvaluator() = default;
ExpressionEvaluator::ExpressionEvaluator(ExpressionEvaluator&&) noexcept = default;
ExpressionEvaluator& ExpressionEvaluator::operator=(ExpressionEvaluator&&) noexcept = default;

ExpressionEvaluator::Compiled& ExpressionEvaluator::Compile(std::string_view formula) {
    std::string key(formula);
    if (auto it = cache_.find(key); it != cache_.end()) return *it->second;
    // A new formula arriving when 256 are cached drops them all. That invalidates references
    // returned earlier, so a caller must not keep one across another Compile.
    if (cache_.size() >= kCacheSize) cache_.clear();

    auto c = std::make_unique<Compiled>();
    try {
        c->parser.DefineFun("pow", Pow);
        c->parser.DefineFun("floor", Floor);
        c->parser.DefineFun("ceil", Ceil);
        c->parser.DefineFun("round", Round);
        c->parser.DefineFun("trunc", Trunc);
        c->parser.DefineFun("clamp", Clamp);
        c->parser.SetExpr(key);
        // Collecting the used names parses the formula without needing the variables defined.
        const auto& used = c->parser.GetUsedVar();
        c->values = std::make_unique<double[]>(used.size());
        size_t i = 0;
        // The names are copied out before any DefineVar call, since `used` refers to a map owned
        // by the parser that is being changed. The copy also fixes the order that pairs names[i]
        // with values[i].
        for (const auto& [name, unused] : used) c->names.push_back(name);
        for (const auto& name : c->names) c->parser.DefineVar(name, &c->values[i++]);
        // Builds the bytecode now, so that the first evaluation is as cheap as the rest.
        c->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        c->error = Quoted(formula) + ": " + e.GetMsg();
    }
    return *cache_.emplace(std::move(key), std::move(c)).first->second;
}

std::optional<double> ExpressionEvaluator::Evaluate(std::string_view formula,
                                                    std::initializer_list<std::pair<std::string_view, double>> variables,
                                                    std::string* error) {
    auto fail = [&](std::string message) -> std::optional<double> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    Compiled& c = Compile(formula);
    if (!c.error.empty()) return fail(c.error);
    for (size_t i = 0; i < c.names.size(); ++i) {
        const std::pair<std::string_view, double>* given = nullptr;
        // There is no early exit, so if a name is given twice the last value wins. Given variables
        // that the formula does not use are ignored.
        for (const auto& v : variables)
            if (v.first == c.names[i]) given = &v;
        if (!given) return fail(Quoted(formula) + ": no value for the variable \"" + c.names[i] + "\"");
        c.values[i] = given->second;
    }
    try {
        // This overload reports how many comma-separated results there are: "1,2" sets `results`
        // to 2 and is rejected.
        int results = 0;
        double* values = c.parser.Eval(results);
        if (results != 1)
            return fail(Quoted(formula) + ": has " + std::to_string(results) + " results, expected one");
        double value = values[0];
        if (!std::isfinite(value))
            return fail(Quoted(formula) + ": the result is not a finite number (division by zero or overflow)");
        return value;
    } catch (const mu::Parser::exception_type& e) {
        return fail(Quoted(formula) + ": " + e.GetMsg());
    }
}

}  // namespace hf
