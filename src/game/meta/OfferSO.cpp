#include "game/meta/OfferSO.h"

#include <charconv>

int32_t OfferSO::IntValue() const {
    int32_t v = 0;
    const char* begin = value.data();
    const char* end = begin + value.size();
    if (begin != end && *begin == '+') ++begin;  // a leading plus sign is part of a decimal integer
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc{} || ptr != end) return 0;
    return v;
}
