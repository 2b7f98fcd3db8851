// Input recordings given with --replay.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Recording.h"

// Parses the bytes straight from memory and drops the result, so only a crash counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)app::ParseRecording(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.rec", error);
    // Zero for refused input too, so libFuzzer may still keep it in the corpus.
    return 0;
}
