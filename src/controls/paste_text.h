// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A number from the clipboard, entered as a user would type it: the same
// Clicks in the same order, so every rule of typed entry holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quarnel {

class Calculator;

// Chosen on purpose: docs/decisions.md, "A long clipboard is no number".
// The longest text, in bytes of UTF-8, that can be a number: far more than
// any display takes (15 digits, a point, a sign and an exponent), with room
// for blanks, group separators and digits that typing would drop. A longer
// text is no number and is refused before anything else looks at it.
inline constexpr std::size_t kLongestPaste = 4096 + 1024;

// Where the text comes from: Quarnel's own Copy writes the display as it
// shows, with "." for the point and no group separators, whatever the locale.
enum class PasteSource { Other, OwnCopy };

// The push buttons that type `text` (UTF-8), in order, or nothing when it is
// no number. Blanks around it (also U+00A0, U+202F and U+2009) are trimmed;
// what is left is an optional sign ("+", "-" or U+2212), digits with at
// most one point, and optionally "E" or "e", a sign and digits. Group
// separators stand only between groups of three digits of the integer part,
// all the way through it. A text is read in the locale's way (its decimal
// separator, and its group separator, where every kind of space counts for
// a space and "'" for U+2019) and, where that differs, in Quarnel's own
// ("." for the point, "," between groups); it is a number only when the
// readings that fit agree: "1.234" under a comma-decimal locale is refused.
// An exponent above 293, which no typing can make, is no number either.
std::optional<std::vector<std::string_view>> PasteKeys(std::string_view text, std::string_view decimalSeparator,
                                                       std::string_view groupSeparator,
                                                       PasteSource source = PasteSource::Other);

// Types the keys of PasteKeys; false, with nothing changed, for no number.
// Keys that typing would refuse anyway (digits once the display is full,
// the same key again where it changed nothing) are not run.
bool PasteText(Calculator& calculator, std::string_view text, std::string_view decimalSeparator,
               std::string_view groupSeparator, PasteSource source = PasteSource::Other);

}  // namespace quarnel
