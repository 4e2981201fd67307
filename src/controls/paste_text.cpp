// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/paste_text.h"

#include <algorithm>
#include <string>

#include "controls/controls.h"
#include "core/calculator.h"

namespace quarnel {
namespace {

constexpr std::string_view kDigitButtons[] = {"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"};
constexpr int kLargestExponent = 293;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text with group separators dropped and the decimal separator as ".".
// Where the locale groups with "." and the text holds no decimal separator
// of the locale, its "." is the point: what Quarnel itself copies, and what
// most documents write, pastes as it reads.
std::string Normalised(std::string_view text, std::string_view decimal, std::string_view group) {
    const bool hasDecimal = !decimal.empty() && text.find(decimal) != std::string_view::npos;
    const bool dropGroups = !group.empty() && (group != "." || hasDecimal);
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (dropGroups && rest.starts_with(group)) {
            i += group.size();
        } else if (hasDecimal && rest.starts_with(decimal)) {
            plain += '.';
            i += decimal.size();
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

}  // namespace

std::optional<std::vector<std::string_view>> PasteKeys(std::string_view text, std::string_view decimalSeparator,
                                                       std::string_view groupSeparator) {
    const std::string number = Normalised(Trimmed(text), decimalSeparator, groupSeparator);
    const std::size_t n = number.size();
    std::size_t i = 0;
    auto takeSign = [&] {
        const bool negative = i < n && number[i] == '-';
        if (i < n && (number[i] == '+' || number[i] == '-')) ++i;
        return negative;
    };

    std::vector<std::string_view> keys;
    const bool negative = takeSign();
    bool point = false;
    int digits = 0;
    for (; i < n; ++i) {
        if (IsDigit(number[i])) {
            keys.push_back(kDigitButtons[number[i] - '0']);
            ++digits;
        } else if (number[i] == '.' && !point) {
            keys.push_back("CDot");
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (negative) keys.push_back("CSign");
    if (i == n) return keys;

    if (number[i] != 'E' && number[i] != 'e') return std::nullopt;
    ++i;
    keys.push_back("CExponent");
    if (takeSign()) keys.push_back("CSign");
    const std::size_t exponentStart = i;
    int exponent = 0;
    for (; i < n && IsDigit(number[i]); ++i) {
        exponent = std::min(exponent * 10 + (number[i] - '0'), kLargestExponent + 1);
        keys.push_back(kDigitButtons[number[i] - '0']);
    }
    if (i == exponentStart || i != n || exponent > kLargestExponent) return std::nullopt;
    return keys;
}

bool PasteText(Calculator& calculator, std::string_view text, std::string_view decimalSeparator,
               std::string_view groupSeparator) {
    const auto keys = PasteKeys(text, decimalSeparator, groupSeparator);
    if (!keys) return false;
    for (const std::string_view key : *keys) {
        const bool hadExponent = calculator.ExponentMode;
        FindControl(key)->click(calculator);
        // Where the rules refuse EXP (after "=", on 0, ...) the exponent's
        // sign and digits would land in the mantissa: typing stops here.
        if (key == "CExponent" && (hadExponent || !calculator.ExponentMode)) break;
    }
    return true;
}

}  // namespace quarnel
