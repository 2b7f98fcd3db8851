#pragma once
// Floating-point std::to_chars / std::from_chars for standard libraries that lack them (the web
// build's). Output matches the standard's: the shortest digits that read back to the same value,
// in fixed or scientific notation, whichever is shorter (fixed on a tie). Built on snprintf and
// strtod of the C locale. Tested against the desktop library's output.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace hf::compat {

namespace detail {

/// The shortest significant digits of finite, non-zero |v| (no trailing zeros) and the decimal
/// exponent of the first one.
template <typename T>
inline void ShortestDigits(T v, std::string& digits, int& exponent) {
    char buf[64];
    for (int p = 1; p <= std::numeric_limits<T>::max_digits10; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, double(v));
        T back;
        if constexpr (sizeof(T) == sizeof(float)) back = std::strtof(buf, nullptr);
        else back = T(std::strtod(buf, nullptr));
        if (back == v) break;
    }
    const char* e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = buf; c != e; ++c)
        if (*c >= '0' && *c <= '9') digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

inline std::string Scientific(const std::string& d, int exponent) {
    std::string s(1, d[0]);
    if (d.size() > 1) s += "." + d.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return s + e;
}

/// `v` is |value|: where the digits end before the decimal point, every text of that length reads
/// back, and the standard asks for the one nearest the value, which is its exact integer.
inline std::string Fixed(const std::string& d, int exponent, double v) {
    const int n = int(d.size());
    if (exponent < 0) return "0." + std::string(size_t(-exponent - 1), '0') + d;
    if (n <= exponent + 1) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    return d.substr(0, size_t(exponent + 1)) + "." + d.substr(size_t(exponent + 1));
}

inline std::to_chars_result Put(char* first, char* last, const std::string& s) {
    if (last - first < std::ptrdiff_t(s.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, s.data(), s.size());
    return {first + s.size(), std::errc{}};
}

/// `fmt` 0: shortest of fixed and scientific; otherwise that notation.
template <typename T>
inline std::to_chars_result ToChars(char* first, char* last, T v, int fmt) {
    std::string s = std::signbit(v) ? "-" : "";
    if (std::isnan(v)) return Put(first, last, s + "nan");
    if (std::isinf(v)) return Put(first, last, s + "inf");
    if (v == 0) {
        s += fmt == int(std::chars_format::scientific) ? "0e+00" : "0";
        return Put(first, last, s);
    }
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(v), digits, exponent);
    if (fmt == int(std::chars_format::fixed)) return Put(first, last, s + Fixed(digits, exponent, std::fabs(double(v))));
    if (fmt == int(std::chars_format::scientific)) return Put(first, last, s + Scientific(digits, exponent));
    if (fmt == int(std::chars_format::general)) {
        // As printf's %g at its default precision, with the shortest digits: scientific outside [-4, 6).
        const bool sci = exponent < -4 || exponent >= 6;
        return Put(first, last, s + (sci ? Scientific(digits, exponent) : Fixed(digits, exponent, std::fabs(double(v)))));
    }
    const std::string fixed = Fixed(digits, exponent, std::fabs(double(v))), sci = Scientific(digits, exponent);
    return Put(first, last, s + (sci.size() < fixed.size() ? sci : fixed));
}

template <typename T>
inline std::from_chars_result FromChars(const char* first, const char* last, T& value, std::chars_format fmt) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    auto word = [&](const char* w) {
        size_t n = std::strlen(w);
        if (size_t(last - p) < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (lower(p[i]) != w[i]) return false;
        return true;
    };
    if (word("inf") || word("nan")) {
        const bool nan = lower(*p) == 'n';
        p += 3;
        if (!nan && word("inity")) p += 5;
        if (nan && p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        const T v = nan ? std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::infinity();
        value = negative ? -v : v;
        return {p, std::errc{}};
    }
    // Take the longest prefix of the standard's pattern, then let strtod read exactly that.
    const char* start = p;
    size_t digits = 0;
    while (p != last && *p >= '0' && *p <= '9') ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && *p >= '0' && *p <= '9') ++p, ++digits;
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    const bool exponentAllowed = fmt != std::chars_format::fixed;
    if (exponentAllowed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && *q >= '0' && *q <= '9') {
            while (q != last && *q >= '0' && *q <= '9') ++q;
            p = q;
        }
    }
    if (fmt == std::chars_format::scientific && (p == start || (p[-1] < '0' || p[-1] > '9' ||
                                                                std::string(start, p).find_first_of("eE") == std::string::npos)))
        return {first, std::errc::invalid_argument};
    std::string text(start, p);
    errno = 0;
    T v;
    if constexpr (sizeof(T) == sizeof(float)) v = std::strtof(text.c_str(), nullptr);
    else v = T(std::strtod(text.c_str(), nullptr));
    if (errno == ERANGE && (std::isinf(v) || v == 0 || std::fabs(v) < std::numeric_limits<T>::min()))
        return {p, std::errc::result_out_of_range};
    value = negative ? -v : v;
    return {p, std::errc{}};
}

}  // namespace detail

inline std::to_chars_result ToChars(char* first, char* last, float v) { return detail::ToChars(first, last, v, -1); }
inline std::to_chars_result ToChars(char* first, char* last, double v) { return detail::ToChars(first, last, v, -1); }
inline std::to_chars_result ToChars(char* first, char* last, float v, std::chars_format f) {
    return detail::ToChars(first, last, v, int(f));
}
inline std::to_chars_result ToChars(char* first, char* last, double v, std::chars_format f) {
    return detail::ToChars(first, last, v, int(f));
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& v,
                                        std::chars_format f = std::chars_format::general) {
    return detail::FromChars(first, last, v, f);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& v,
                                        std::chars_format f = std::chars_format::general) {
    return detail::FromChars(first, last, v, f);
}

}  // namespace hf::compat

#ifdef HF_FLOAT_CHARS_IN_STD
namespace std {
inline to_chars_result to_chars(char* f, char* l, float v) { return hf::compat::ToChars(f, l, v); }
inline to_chars_result to_chars(char* f, char* l, double v) { return hf::compat::ToChars(f, l, v); }
inline to_chars_result to_chars(char* f, char* l, float v, chars_format fmt) { return hf::compat::ToChars(f, l, v, fmt); }
inline to_chars_result to_chars(char* f, char* l, double v, chars_format fmt) { return hf::compat::ToChars(f, l, v, fmt); }
inline from_chars_result from_chars(const char* f, const char* l, float& v, chars_format fmt = chars_format::general) {
    return hf::compat::FromChars(f, l, v, fmt);
}
inline from_chars_result from_chars(const char* f, const char* l, double& v, chars_format fmt = chars_format::general) {
    return hf::compat::FromChars(f, l, v, fmt);
}
}  // namespace std
#endif
