/*
 * Failed assertions go to one replaceable handler, which starts as a function that logs and
 * aborts. If an installed handler returns, execution carries on after the assertion.
 */
#include "platform/core/Assert.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace hf {
namespace {

void DefaultHandler(std::string_view expr, std::string_view message, const char* file, int line) {
    Log::Info("Assertion failed: " + std::string(expr) + " (" + std::string(message) + ") at " + file + ":" +
              std::to_string(line));
    std::abort();
}

AssertHandler& Handler() {
    static AssertHandler handler = DefaultHandler;
    return handler;
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    auto old = std::move(Handler());
    // Calling an empty std::function would throw, so an empty handler restores the default.
    Handler() = handler ? std::move(handler) : AssertHandler(DefaultHandler);
    return old;
}

void AssertFailed(std::string_view expr, std::string_view message, const char* file, int line) {
    Handler()(expr, message, file, line);
}

}  // namespace hf
