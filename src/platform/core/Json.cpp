/*
 * Turns the JSON library's exceptions into an empty result plus a message, for text in memory and
 * for files. LoadJsonFile reads the whole file and hands it to ParseJson with the path as source
 * name. A null `error` means that no message is built.
 */
#include "platform/core/Json.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hf {

std::optional<Json> ParseJson(std::string_view text, std::string_view source, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        if (error) {
            // Byte offset to line and column, counting from 1.
            size_t offset = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
            size_t line = 1, col = 1;
            for (size_t i = 0; i < offset; ++i) {
                if (text[i] == '\n') {
                    ++line;
                    col = 1;
                } else {
                    ++col;
                }
            }
            std::string what = e.what();
            // Cuts the library's bracketed prefix; if the phrase is not found, the full text is
            // kept.
            auto pos = what.find("parse error");
            *error = std::string(source) + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " +
                     (pos != std::string::npos ? what.substr(pos) : what);
        }
        return std::nullopt;
    } catch (const Json::exception& e) {
        // A number beyond a double's range (1e999) fails after the syntax checked out.
        if (error) {
            std::string what = e.what();
            auto pos = what.find("] ");
            *error = std::string(source) + ": " + (pos != std::string::npos ? what.substr(pos + 2) : what);
        }
        return std::nullopt;
    }
}

std::optional<Json> LoadJsonFile(const std::filesystem::path& path, std::string* error) {
    // Binary mode avoids newline translation, so byte offsets match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseJson(ss.str(), path.string(), error);
}

std::filesystem::path AssetsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("HATCHFIELD_ASSETS"); env && *env) return env;
#ifdef HF_ASSETS_DIR
    return HF_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace hf
