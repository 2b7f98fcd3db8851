// Script files given with --script.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)app::ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
    // The result and the error are both dropped, so a rejected script still ends as a normal run.
    return 0;
}
