// Any bytes as JSON: refused with a message or parsed, never an exception or a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto json = hf::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", &error);
    if (json) (void)json->dump();
    return 0;
}
