// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A number from the clipboard, entered as a user would type it: the same
// Clicks in the same order, so every rule of typed entry holds.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quarnel {

class Calculator;

// The push buttons that type `text` (UTF-8), in order, or nothing when it is
// no number. Blanks around it are trimmed and the locale's group separators
// dropped; what is left is an optional sign, digits with at most one point
// ("." or the locale's decimal separator), and optionally "E" or "e", a sign
// and digits. The keys are the mantissa's digits and point, +/- for a
// negative mantissa, then EXP, +/- for a negative exponent and the
// exponent's digits. An exponent above 293, which no typing can make, is
// no number either.
std::optional<std::vector<std::string_view>> PasteKeys(std::string_view text, std::string_view decimalSeparator,
                                                       std::string_view groupSeparator);

// Types the keys of PasteKeys; false, with nothing changed, for no number.
bool PasteText(Calculator& calculator, std::string_view text, std::string_view decimalSeparator,
               std::string_view groupSeparator);

}  // namespace quarnel
