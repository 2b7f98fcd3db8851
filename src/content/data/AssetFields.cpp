/*
 * Reads JSON values into typed fields without throwing on bad data. Each typed getter looks its
 * field up with Find, returns the fallback silently when nothing is there, and otherwise checks
 * the type before converting, logging through WrongType or Report on a mismatch. AsFloat and AsInt
 * hold the range checks for numbers, while TopLevelArray and ParseColor work on their own, outside
 * an entry.
 */
#include "content/data/AssetFields.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace content {

// An entry that is not an object and a field set to null both count as absent, so they give the
// fallback with no log line. The pointer refers into the JSON held by reference in entry_, so that
// document must outlive its use.
const hf::Json* AssetFields::Find(const char* field) const {
    if (!entry_.is_object()) return nullptr;
    auto it = entry_.find(field);
    return it == entry_.end() || it->is_null() ? nullptr : &*it;
}

bool AssetFields::Has(const char* field) const {
    return Find(field) != nullptr;
}

void AssetFields::Report(const std::string& message) const {
    hf::Log::Info(where_ + ": " + message);
}

void AssetFields::WrongType(const char* field, const char* expected, const std::string& fallback) const {
    Report(std::string("\"") + field + "\" is not " + expected + "; using " + fallback + ".");
}

std::string AssetFields::String(const char* field, const std::string& fallback) const {
    const hf::Json* v = Find(field);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    WrongType(field, "a text", "\"" + fallback + "\"");
    return fallback;
}

std::optional<float> AsFloat(const hf::Json& value) {
    if (!value.is_number()) return std::nullopt;
    double d = value.get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined
    // behaviour.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(d);
}

std::optional<int> AsInt(const hf::Json& value) {
    // Unsigned first: a value above the signed range would read back negative.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(value.get<uint64_t>());
    }
    // A number written as 3.0 is stored as floating point, so it is refused here although its
    // value is whole.
    if (!value.is_number_integer()) return std::nullopt;
    auto i = value.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return int(i);
}

float AssetFields::Float(const char* field, float fallback) const {
    const hf::Json* v = Find(field);
    if (!v) return fallback;
    if (auto f = AsFloat(*v)) return *f;
    WrongType(field, "a finite number", std::to_string(fallback));
    return fallback;
}

int AssetFields::Int(const char* field, int fallback) const {
    const hf::Json* v = Find(field);
    if (!v) return fallback;
    if (auto i = AsInt(*v)) return *i;
    WrongType(field, "a 32-bit whole number", std::to_string(fallback));
    return fallback;
}

bool AssetFields::Bool(const char* field, bool fallback) const {
    const hf::Json* v = Find(field);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(field, "true or false", fallback ? "true" : "false");
    return fallback;
}

const hf::Json* AssetFields::Array(const char* field) const {
    const hf::Json* v = Find(field);
    if (!v) return nullptr;
    if (v->is_array()) return v;
    Report(std::string("\"") + field + "\" is not a list; ignored.");
    return nullptr;
}

// A missing member returns null without logging, which leaves it to the caller to say what is used
// instead.
const hf::Json* TopLevelArray(const hf::Json& file, const char* fileName, const char* member) {
    if (!file.is_object()) {
        hf::Log::Info(std::string(fileName) + ": not a JSON object; using built-in defaults.");
        return nullptr;
    }
    auto it = file.find(member);
    if (it == file.end()) return nullptr;
    if (!it->is_array()) {
        hf::Log::Info(std::string(fileName) + ": \"" + member + "\" is not a list; using built-in defaults.");
        return nullptr;
    }
    return &*it;
}

// Builds the number digit by digit from the left: in "#F29E4C", F gives 15 and 2 then gives 15 *
// 16 + 2 = 242. Six digits stay within 0xFFFFFF, so the int cannot overflow, and `out` is written
// after the last digit has passed.
bool ParseColor(const std::string& text, hf::Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    int value = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = text[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return false;
        value = value * 16 + d;
    }
    out = hf::Color::Rgb(value);
    return true;
}

}  // namespace content
