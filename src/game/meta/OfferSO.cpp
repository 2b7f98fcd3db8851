#include "game/meta/OfferSO.h"

#include <cctype>
#include <charconv>

int32_t OfferSO::IntValue() const {
    int32_t v = 0;
    const char* begin = value.data();
    const char* end = begin + value.size();
    // Surrounding white space and a leading plus sign are part of a decimal integer's text.
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    while (end != begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return 0;
    }
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc{} || ptr != end) return 0;
    return v;
}
