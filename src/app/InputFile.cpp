/*
 * Reads a whole file into a string, byte for byte, and splits one line of such a file into words;
 * cutting the text into lines is left to the caller.
 */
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

std::vector<std::string> LineWords(std::string line) {
    // Cutting comes before splitting, so "a b#c" gives "a" and "b", and a line with only a remark
    // gives no words.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace app
