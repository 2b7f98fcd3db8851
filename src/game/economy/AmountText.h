#pragma once
// The game's compact number texts, shared by every counter and price label.
#include <string>

/// Below 10,000 the value rounded to an integer; from 10,000 the thousands with "K"; from 1,000,000
/// the millions with "M". Rounding goes to the nearest integer, halves to the even neighbour
/// (12,500 -> "12K", 2,500,000 -> "2M"). No separators, no decimals, no currency sign; negative
/// values take the first form. Not-a-number prints "NaN".
std::string CompactAmountText(float value);

/// The same thresholds and divisors with at most one decimal digit, rounded half away from zero
/// and without a trailing zero: 12.34 -> "12.3", 15,000 -> "15K", 1,250,000 -> "1.3M".
std::string CompactRateText(float value);

/// A float in its shortest form that reads back to the same float: 3 -> "3", -1 -> "-1",
/// 262.5 -> "262.5", 0.1 -> "0.1".
std::string DefaultFloatText(float value);
