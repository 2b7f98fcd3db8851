#pragma once
// PNG files of 0xAARRGGBB pixels, rows top to bottom (screenshots, window captures, their tests).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hf {

/// Writes an RGBA PNG. False with `error` set ("cannot write PATH: why") when it fails; a failed
/// write leaves no partial file behind.
bool WritePng(const std::filesystem::path& path, int width, int height, const uint32_t* argb, std::string& error);

/// Reads any PNG as 0xAARRGGBB. False with `error` set when the file is missing or not a PNG.
bool ReadPng(const std::filesystem::path& path, int& width, int& height, std::vector<uint32_t>& argb,
             std::string& error);

}  // namespace hf
