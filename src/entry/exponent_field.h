// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The exponent field that EXP opens: "E", a sign and exactly three digits
// at the end of the display text.
#pragma once

#include <string_view>

namespace quarnel {

// The largest exponent the field takes: typed digits past it are refused,
// and so is a pasted number that needs it.
constexpr int kLargestExponent = 293;

constexpr bool EndsInExponentField(std::string_view text) {
    if (text.size() < 5) return false;
    const std::size_t n = text.size();
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return text[n - 5] == 'E' && (text[n - 4] == '+' || text[n - 4] == '-') && digit(text[n - 3]) &&
           digit(text[n - 2]) && digit(text[n - 1]);
}

}  // namespace quarnel
