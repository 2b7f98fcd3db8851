#include "app/InputFile.h"

#include <fstream>
#include <sstream>

namespace app {

std::optional<std::string> ReadInputFile(const std::filesystem::path& file, const char* what, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a folder, not a " + what;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace app
