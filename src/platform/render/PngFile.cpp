/*
 * Converts between 0xAARRGGBB pixels and PNG files through libpng's simplified interface, using
 * tightly packed RGBA bytes in between. Both functions return false with a message in `error` on
 * failure. Writing replaces the target only once the whole file has been written and closed;
 * reading sets its outputs only after the decoding has succeeded.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace hf {
namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height, const uint32_t* argb, std::string& error) {
    if (width <= 0 || height <= 0 || !argb) {
        error = "cannot write " + path.string() + ": empty image";
        return false;
    }
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        uint32_t p = argb[i];
        // Shifts make the byte order independent of the machine: 0x80FF4020 is stored as FF 40 20
        // 80.
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    // Through a temporary file, so a failure never leaves half an image under the real name.
    std::filesystem::path temp = path;
    // In the same directory as the target, so the rename below stays within one file system.
    temp += ".partial";
    // Zeroed because libpng expects the fields not set here to be null.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    std::unique_ptr<FILE, FileCloser> file(std::fopen(temp.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path.string() + ": " + std::error_code(errno, std::generic_category()).message();
        return false;
    }
    // The zero stride means rows without padding, top row first.
    const bool ok = png_image_write_to_stdio(&image, file.get(), 0, rgba.data(), 0, nullptr) != 0;
    // Closing flushes the last buffered bytes, so a full disk may show up only here. release()
    // hands the file over first, otherwise the deleter would close it a second time.
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code ec;
    if (!ok || !closed) {
        error = "cannot write " + path.string() + ": " + (ok ? "the disk refused the data" : image.message);
        // Uses its own error code, so a failed removal neither throws nor replaces the message.
        std::filesystem::remove(temp, ec);
        return false;
    }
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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path.string() + ": " + image.message;
        return false;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. It must be set before
    // PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = "cannot read " + path.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    argb.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = uint32_t(rgba[i * 4 + 3]) << 24 | uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 |
                  rgba[i * 4 + 2];
    return true;
}

}  // namespace hf
