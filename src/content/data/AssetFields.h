#pragma once
// Reading the fields of one data-asset entry with a fallback for each: a field of the wrong type is
// logged with the file, the entry and the field, and the fallback is used; an absent field takes
// the fallback silently. Never throws.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace content {

class AssetFields {
public:
    /// `where` names the entry in log lines, e.g. "offers.json: offers[2]".
    AssetFields(const hf::Json& entry, std::string where) : entry_(entry), where_(std::move(where)) {}

    bool Has(const char* field) const;
    std::string String(const char* field, const std::string& fallback) const;
    float Float(const char* field, float fallback) const;
    int Int(const char* field, int fallback) const;
    bool Bool(const char* field, bool fallback) const;
    /// The field when it is an array, else nothing (logged when present with another type).
    const hf::Json* Array(const char* field) const;

    const std::string& where() const { return where_; }
    /// Logs "<where>: <message>".
    void Report(const std::string& message) const;

private:
    const hf::Json* Find(const char* field) const;
    void WrongType(const char* field, const char* expected, const std::string& fallback) const;

    const hf::Json& entry_;
    std::string where_;
};

/// `value` when it is a number a float holds (finite, within a float's range).
std::optional<float> AsFloat(const hf::Json& value);
/// `value` when it is a whole number a 32-bit int holds.
std::optional<int> AsInt(const hf::Json& value);

/// "#RRGGBB" (either case) to a colour; false (and `out` unchanged) for any other text.
bool ParseColor(const std::string& text, hf::Color& out);

/// The array `member` of a data file's top-level object, or nothing (logged when the file has
/// one of another type, or is not an object).
const hf::Json* TopLevelArray(const hf::Json& file, const char* fileName, const char* member);

}  // namespace content
