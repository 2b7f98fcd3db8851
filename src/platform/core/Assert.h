#pragma once
// Programmer mistakes (broken invariants). The handler is replaceable so tests can observe a
// failed assertion instead of aborting.
#include <functional>
#include <string_view>

namespace hf {

using AssertHandler = std::function<void(std::string_view expr, std::string_view message, const char* file, int line)>;

/// Installs a handler and returns the previous one. The default handler logs and aborts.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(std::string_view expr, std::string_view message, const char* file, int line);

}  // namespace hf

#define HF_ASSERT(cond, msg)                                                 \
    do {                                                                     \
        if (!(cond)) ::hf::AssertFailed(#cond, (msg), __FILE__, __LINE__);   \
    } while (0)
