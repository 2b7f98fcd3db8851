#include "game/economy/AmountText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

struct Scaled {
    float value;
    const char* suffix;
};

Scaled Scale(float v) {
    // The divisions stay in single precision: the amounts are single-precision floats.
    if (v >= 1000000.0f) return {v / 1000000.0f, "M"};
    if (v >= 10000.0f) return {v / 1000.0f, "K"};
    return {v, ""};
}

std::string Print(const char* format, double v, const char* suffix) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v + 0.0);  // + 0.0 turns a rounded -0 into 0
    return std::string(buf) + suffix;
}

}  // namespace

std::string CompactAmountText(float value) {
    if (std::isnan(value)) return "NaN";
    Scaled s = Scale(value);
    // nearbyint follows the rounding mode, which the game never changes: to nearest, ties to even.
    return Print("%.0f", std::nearbyint(double(s.value)), s.suffix);
}

std::string CompactRateText(float value) {
    if (std::isnan(value)) return "NaN";
    Scaled s = Scale(value);
    double tenths = std::round(double(s.value) * 10.0);  // halves away from zero
    if (std::fmod(tenths, 10.0) == 0) return Print("%.0f", tenths / 10.0, s.suffix);
    return Print("%.1f", tenths / 10.0, s.suffix);
}

std::string DefaultFloatText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc{}) return "NaN";
    return std::string(buf, end);
}
