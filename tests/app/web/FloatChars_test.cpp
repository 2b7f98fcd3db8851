// The web build's floating-point to_chars / from_chars against the standard's exact output. On the
// desktop the library's own functions are the reference; the literal table holds in both builds.
#include "app/web/shim/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Takes the format as an int so that -1 can mean "no format argument", which picks the overload
// that chooses the shorter notation itself. The text is cut at r.ptr because to_chars writes no
// terminating zero.
template <typename T>
std::string Compat(T v, int fmt = -1) {
    // Roomy enough for a float in fixed notation, where the smallest magnitudes need about 50
    // characters. Doubles pass through here only in the plain form, which stays far shorter than
    // their fixed form could be.
    char buf[128];
    auto r = fmt < 0 ? hf::compat::ToChars(buf, buf + sizeof buf, v)
                     : hf::compat::ToChars(buf, buf + sizeof buf, v, std::chars_format(fmt));
    EXPECT_EQ(r.ec, std::errc{});
    return std::string(buf, r.ptr);
}

TEST(FloatChars, ShortestTextOfKnownValues) {
    struct Case {
        float value;
        const char* text;
    };
    // 300 once came out as "3e+02": fixed wins a tie and whenever it is shorter.
    const Case cases[] = {{300.f, "300"},     {0.1f, "0.1"},        {-2.5f, "-2.5"},       {1e-7f, "1e-07"},
                          {1e10f, "1e+10"},   {123456.f, "123456"}, {1.f / 3, "0.33333334"}, {0.f, "0"},
                          {-0.f, "-0"},       {100000.f, "1e+05"},  {1e6f, "1e+06"},       {0.0001f, "1e-04"},
                          {16777216.f, "16777216"}};
    // The plain form compares lengths: 100000 takes six characters in fixed and five as "1e+05",
    // so it goes scientific, while 123456 would need "1.23456e+05" and stays fixed.
    for (const Case& c : cases) EXPECT_EQ(Compat(c.value), c.text) << c.text;
    EXPECT_EQ(Compat(300.f, int(std::chars_format::fixed)), "300");
    EXPECT_EQ(Compat(1e-7f, int(std::chars_format::fixed)), "0.0000001");
    EXPECT_EQ(Compat(2.5f, int(std::chars_format::scientific)), "2.5e+00");
    // General chooses by exponent, not by length: 100000 has exponent 5 and stays fixed although
    // "1e+05" is shorter, and 1234567 has exponent 6 and turns scientific although "1234567" is
    // shorter.
    EXPECT_EQ(Compat(100000.f, int(std::chars_format::general)), "100000");
    EXPECT_EQ(Compat(1234567.f, int(std::chars_format::general)), "1.234567e+06");
    EXPECT_EQ(Compat(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(Compat(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(FloatChars, MatchesTheStandardLibrary) {
    const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                         std::chars_format::general};
    // A constant seed makes each run test the same values, so a failure can be repeated. The
    // unsigned arithmetic wraps at 32 bits by definition.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    // In the first half the divisor is a power of two from 1 to 2048, so the quotient is exact:
    // 12345 / 8 gives 1543.125.
    for (int i = 0; i < 4000; ++i) {
        // Values a game prints (money, prices, seconds) and raw bit patterns across the range.
        float f = i < 2000 ? float(next() % 200000) / float(1 << (next() % 12)) : 0.f;
        if (i >= 2000) {
            // The bits are copied rather than cast, which keeps the reinterpretation well defined.
            // Patterns that land on infinity or NaN are skipped.
            uint32_t bits = next();
            std::memcpy(&f, &bits, sizeof f);
            if (!std::isfinite(f)) continue;
        }
        // Nudging the float in double precision gives a value that usually needs more digits than
        // a float does, which exercises the double overload. It is compared in the plain form
        // only.
        const double d = double(f) * 1.0000001;
        char buf[512];
        auto r = std::to_chars(buf, buf + sizeof buf, f);
        ASSERT_EQ(Compat(f), std::string(buf, r.ptr));
        r = std::to_chars(buf, buf + sizeof buf, d);
        ASSERT_EQ(Compat(d), std::string(buf, r.ptr));
        for (auto fmt : formats) {
            r = std::to_chars(buf, buf + sizeof buf, f, fmt);
            ASSERT_EQ(Compat(f, int(fmt)), std::string(buf, r.ptr)) << "format " << int(fmt);
        }
    }
}

TEST(FloatChars, ReadsWhatTheStandardReads) {
    struct Case {
        const char* text;
        std::chars_format format;
        size_t used;  // characters consumed; 0 for invalid input
        double value;
    };
    // Parsing stops at the longest valid prefix: "1e" has no exponent digits, so only the 1 is
    // used, fixed leaves the "e3" of "2e3" unread, and "0x1p3" yields the leading 0.
    const Case cases[] = {
        {"8.5", std::chars_format::general, 3, 8.5},   {"-2e3x", std::chars_format::general, 4, -2000},
        {"1e", std::chars_format::general, 1, 1},      {"2e3", std::chars_format::fixed, 1, 2},
        {".5", std::chars_format::general, 2, 0.5},    {"5.", std::chars_format::general, 2, 5},
        {"+1", std::chars_format::general, 0, 0},      {" 1", std::chars_format::general, 0, 0},
        {"", std::chars_format::general, 0, 0},        {"-", std::chars_format::general, 0, 0},
        {"inf", std::chars_format::general, 3, INFINITY}, {"0x1p3", std::chars_format::general, 1, 0},
        {"12abc", std::chars_format::fixed, 2, 12},
    };
    for (const Case& c : cases) {
        const char* end = c.text + std::strlen(c.text);
        // No case in the table expects -1, so finding it afterwards proves that nothing was
        // written.
        double value = -1;
        auto r = hf::compat::FromChars(c.text, end, value, c.format);
        if (c.used == 0) {
            EXPECT_EQ(r.ec, std::errc::invalid_argument) << c.text;
            EXPECT_EQ(value, -1) << "an invalid text leaves the value alone: " << c.text;
            continue;
        }
        EXPECT_EQ(r.ec, std::errc{}) << c.text;
        EXPECT_EQ(size_t(r.ptr - c.text), c.used) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // The float overload has no column of its own in the table. The library's result is the
        // reference, both for the value and for the place where reading stopped.
        float f = -1, reference = -1;
        auto rf = hf::compat::FromChars(c.text, end, f, c.format);
        auto rs = std::from_chars(c.text, end, reference, c.format);
        EXPECT_EQ(rf.ptr, rs.ptr) << c.text;
        EXPECT_EQ(f, reference) << c.text;
    }
    float f = 7;
    // 1e60 is beyond the float maximum of about 3.4e38 though a double could hold it. The end
    // pointer is big + 4, which leaves out the terminating zero.
    const char big[] = "1e60";
    EXPECT_EQ(hf::compat::FromChars(big, big + 4, f).ec, std::errc::result_out_of_range);
    EXPECT_EQ(f, 7) << "an out-of-range text leaves the value alone";
}

}  // namespace
