// Formulas of the upgrade prices and remote configuration.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/ExpressionEvaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so one evaluator serves every input of the process, and any state it keeps carries
    // over from one run to the next.
    static hf::ExpressionEvaluator evaluator;
    std::string error;
    (void)evaluator.Evaluate(std::string_view(reinterpret_cast<const char*>(data), size), {{"x", 3.0}, {"level", 7.0}},
                             &error);
    return 0;
}
