/*
 * Makes one temporary directory per process, on first use, and replaces whole files in it with raw
 * input bytes.
 */
#pragma once
// A private folder the file-reading harnesses write their input into.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "hatchfield-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

inline void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    // The unnamed stream closes at the end of this statement, so a loader can open the file right
    // afterwards.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace fuzz
