// PNG files in the web build, through stb (the desktop's go through libpng): same contract as
// platform/render/PngFile.h.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace hf {
namespace {

// Closes the file if an exception leaves WritePng early; the normal path releases it and closes by
// hand.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// stb's callback cannot return an error, so a short write clears the flag in the context. Nothing
// sets it again, so one failed chunk marks the whole file as failed.
void WriteToFile(void* context, void* data, int size) {
    auto* state = static_cast<std::pair<FILE*, bool>*>(context);
    if (std::fwrite(data, 1, size_t(size), state->first) != size_t(size)) state->second = false;
}

}  // namespace

// Returns false with `error` filled on failure, and leaves `error` untouched on success.
bool WritePng(const std::filesystem::path& path, int width, int height, const uint32_t* argb, std::string& error) {
    if (width <= 0 || height <= 0 || !argb) {
        error = "cannot write " + path.string() + ": empty image";
        return false;
    }
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        // stb wants bytes in R, G, B, A order: 0xff102030 is stored as 10 20 30 ff.
        uint32_t p = argb[i];
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    // Through a temporary file, so a failure never leaves half an image under the real name.
    std::filesystem::path temp = path;
    // The suffix keeps the temporary file in the target's folder, so the rename stays within one
    // directory.
    temp += ".partial";
    std::unique_ptr<FILE, FileCloser> file(std::fopen(temp.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path.string() + ": " + std::error_code(errno, std::generic_category()).message();
        return false;
    }
    std::pair<FILE*, bool> state{file.get(), true};
    const bool encoded = stbi_write_png_to_func(WriteToFile, &state, width, height, 4, rgba.data(), width * 4) != 0;
    // Closing flushes the buffered data, so a full disk may show up only here. release() gives up
    // ownership first, or the file would be closed twice.
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code ec;
    if (!encoded || !state.second || !closed) {
        error = "cannot write " + path.string() + ": " + (encoded ? "the disk refused the data" : "cannot encode");
        // The result of the clean-up is ignored, so the caller gets the error that came first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Runs after the close, when the data has been handed over in full; an existing image under
    // that name is replaced.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, int& width, int& height, std::vector<uint32_t>& argb,
             std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand grey, palette and RGB images to RGBA, so the loop
    // below can assume four bytes per pixel.
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!rgba) {
        error = "cannot read " + path.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "not a PNG");
        return false;
    }
    // The outputs are first touched here, so a failed read leaves the caller's size and pixels as
    // they were.
    width = w;
    height = h;
    argb.resize(size_t(w) * size_t(h));
    const stbi_uc* p = rgba.get();
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = uint32_t(p[i * 4 + 3]) << 24 | uint32_t(p[i * 4]) << 16 | uint32_t(p[i * 4 + 1]) << 8 | p[i * 4 + 2];
    return true;
}

}  // namespace hf
