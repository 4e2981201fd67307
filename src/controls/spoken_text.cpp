// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/spoken_text.h"

#include <array>
#include <utility>

#include "controls/translatable.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 31> kLabelWords{{
    {tokens::kAdd, QT_TRANSLATE_NOOP("Spoken", "plus")},
    {tokens::kSubtract, QT_TRANSLATE_NOOP("Spoken", "minus")},
    {tokens::kMultiply, QT_TRANSLATE_NOOP("Spoken", "times")},
    {tokens::kDivide, QT_TRANSLATE_NOOP("Spoken", "divided by")},
    {tokens::kEqual, QT_TRANSLATE_NOOP("Spoken", "equals")},
    {tokens::kPercent, QT_TRANSLATE_NOOP("Spoken", "percent")},
    // Bare, "or" and "not" would sound like a word of the sentence around them.
    {tokens::kOr, QT_TRANSLATE_NOOP("Spoken", "bitwise or")},
    {tokens::kAnd, QT_TRANSLATE_NOOP("Spoken", "bitwise and")},
    {tokens::kXor, QT_TRANSLATE_NOOP("Spoken", "bitwise exclusive or")},
    {tokens::kNot, QT_TRANSLATE_NOOP("Spoken", "bitwise not")},
    {tokens::kLog, QT_TRANSLATE_NOOP("Spoken", "decimal logarithm")},
    {tokens::kNaturalLog, QT_TRANSLATE_NOOP("Spoken", "natural logarithm")},
    {tokens::kPowerOfTen, QT_TRANSLATE_NOOP("Spoken", "ten to the power")},
    {tokens::kExponential, QT_TRANSLATE_NOOP("Spoken", "e to the power")},
    {tokens::kPower, QT_TRANSLATE_NOOP("Spoken", "to the power")},
    {tokens::kRoot, QT_TRANSLATE_NOOP("Spoken", "square root")},
    {tokens::kAbsolute, QT_TRANSLATE_NOOP("Spoken", "absolute value")},
    {tokens::kSine, QT_TRANSLATE_NOOP("Spoken", "sine")},
    {tokens::kCosine, QT_TRANSLATE_NOOP("Spoken", "cosine")},
    {tokens::kTangent, QT_TRANSLATE_NOOP("Spoken", "tangent")},
    {tokens::kArcSine, QT_TRANSLATE_NOOP("Spoken", "arc sine")},
    {tokens::kArcCosine, QT_TRANSLATE_NOOP("Spoken", "arc cosine")},
    {tokens::kArcTangent, QT_TRANSLATE_NOOP("Spoken", "arc tangent")},
    {tokens::kSineH, QT_TRANSLATE_NOOP("Spoken", "hyperbolic sine")},
    {tokens::kCosineH, QT_TRANSLATE_NOOP("Spoken", "hyperbolic cosine")},
    {tokens::kTangentH, QT_TRANSLATE_NOOP("Spoken", "hyperbolic tangent")},
    {tokens::kArcSineH, QT_TRANSLATE_NOOP("Spoken", "inverse hyperbolic sine")},
    {tokens::kArcCosineH, QT_TRANSLATE_NOOP("Spoken", "inverse hyperbolic cosine")},
    {tokens::kArcTangentH, QT_TRANSLATE_NOOP("Spoken", "inverse hyperbolic tangent")},
    {tokens::kPiMarker, QT_TRANSLATE_NOOP("Spoken", "pi")},
    {tokens::kRandomMarker, QT_TRANSLATE_NOOP("Spoken", "random number")},
}};

// Speech reads these as anything from nothing to "plus sign", depending on
// its punctuation setting; the words are the same everywhere.
constexpr std::array<std::pair<char16_t, const char*>, 14> kKeyWords{{
    {u'+', QT_TRANSLATE_NOOP("KeyWord", "plus")},
    {u'-', QT_TRANSLATE_NOOP("KeyWord", "minus")},
    {u'*', QT_TRANSLATE_NOOP("KeyWord", "asterisk")},
    {u'/', QT_TRANSLATE_NOOP("KeyWord", "slash")},
    {u'=', QT_TRANSLATE_NOOP("KeyWord", "equals")},
    {u'^', QT_TRANSLATE_NOOP("KeyWord", "caret")},
    {u'%', QT_TRANSLATE_NOOP("KeyWord", "percent")},
    {u'.', QT_TRANSLATE_NOOP("KeyWord", "period")},
    {u',', QT_TRANSLATE_NOOP("KeyWord", "comma")},
    {u'#', QT_TRANSLATE_NOOP("KeyWord", "number sign")},
    {u'&', QT_TRANSLATE_NOOP("KeyWord", "ampersand")},
    {u'\b', QT_TRANSLATE_NOOP("KeyWord", "backspace")},
    {u'\xF7', QT_TRANSLATE_NOOP("KeyWord", "division sign")},
    {u'\xD7', QT_TRANSLATE_NOOP("KeyWord", "multiplication sign")},
}};

constexpr const char* kMinus = QT_TRANSLATE_NOOP("Spoken", "minus");
constexpr const char* kPlus = QT_TRANSLATE_NOOP("Spoken", "plus");
//: The decimal separator as a number is said aloud: "12 point 5" for 12.5.
constexpr const char* kPoint = QT_TRANSLATE_NOOP("Spoken", "point");
//: The E of a number in scientific notation, said as a number is said aloud:
//: "2 times ten to the power minus 5" for 2E-005.
constexpr const char* kTimesTenToThePower = QT_TRANSLATE_NOOP("Spoken", "times ten to the power");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits said as they stand, a sign or point as its word.
void AddMantissa(std::vector<SpokenPiece>& pieces, std::string_view text) {
    std::string digits;
    bool afterPoint = false;
    const auto flush = [&] {
        if (!digits.empty()) pieces.push_back({std::exchange(digits, {}), false});
    };
    for (const char c : text) {
        if (c == '-' || c == '+') {
            flush();
            pieces.push_back({c == '-' ? kMinus : kPlus, true});
        } else if (c == '.') {
            flush();
            pieces.push_back({kPoint, true});
            afterPoint = true;
        } else {
            digits += c;
            if (afterPoint) flush();
        }
    }
    flush();
}

}  // namespace

std::vector<SpokenPiece> SpokenNumber(std::string_view display) {
    std::vector<SpokenPiece> pieces;
    const std::size_t e = display.find('E');
    AddMantissa(pieces, display.substr(0, e));
    if (e == std::string_view::npos) return pieces;
    pieces.push_back({kTimesTenToThePower, true});
    std::string_view exponent = display.substr(e + 1);
    // A power of ten is said with its minus, and without its plus, as any
    // number is said.
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
        if (exponent[0] == '-') pieces.push_back({kMinus, true});
        exponent.remove_prefix(1);
    }
    // The field's leading zeros are its width, not part of the number.
    while (exponent.size() > 1 && exponent[0] == '0' && IsDigit(exponent[1])) exponent.remove_prefix(1);
    if (!exponent.empty()) pieces.push_back({std::string(exponent), false});
    return pieces;
}

std::string_view LabelWord(std::string_view label) {
    for (const auto& [token, word] : kLabelWords) {
        if (token == label) return word;
    }
    return {};
}

std::string_view SpokenKey(char16_t code) {
    for (const auto& [key, word] : kKeyWords) {
        if (key == code) return word;
    }
    return {};
}

}  // namespace quarnel
