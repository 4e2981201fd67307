// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/paste_text.h"

#include <algorithm>
#include <array>
#include <string>

#include "controls/controls.h"
#include "core/calculator.h"
#include "entry/exponent_field.h"

namespace quarnel {
namespace {

constexpr std::string_view kDigitButtons[] = {"Digit0", "Digit1", "Digit2", "Digit3", "Digit4",
                                              "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};
// Chosen on purpose: docs/decisions.md, "An exponent above 293 refuses the paste"
// (kLargestExponent, the field's own bound).

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kThinSpace = "\u2009";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kRightQuote = "\u2019";

// Also the marks of writing direction that some locales put before a minus
// sign (U+200E, U+200F, U+061C): invisible, and no part of the number.
constexpr std::string_view kBlanks[] = {
    " ", "\t", "\r", "\n", "\f", "\v", kNoBreakSpace, kNarrowNoBreakSpace, kThinSpace, "\u200E", "\u200F", "\u061C"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size()), trimmed = true;
            if (text.ends_with(blank)) text.remove_suffix(blank.size()), trimmed = true;
        }
    }
    return text;
}

// One way of reading a text: what stands for the point, what between groups.
struct Reading {
    std::string_view decimal;
    std::array<std::string_view, 4> groups{};
    std::size_t groupCount = 0;
};

Reading LocaleReading(std::string_view decimal, std::string_view group) {
    Reading reading{decimal};
    auto add = [&](std::string_view g) {
        if (!g.empty() && g != decimal) reading.groups[reading.groupCount++] = g;
    };
    add(group);
    // Documents write a locale's thin group space as whatever space they have.
    const bool spaceGroups =
        group == " " || group == kNoBreakSpace || group == kNarrowNoBreakSpace || group == kThinSpace;
    if (spaceGroups) {
        for (const std::string_view space : {std::string_view(" "), kNoBreakSpace, kNarrowNoBreakSpace}) {
            if (space != group) add(space);
        }
    } else if (group == kRightQuote) {
        add("'");
    } else if (group == "'") {
        add(kRightQuote);
    }
    return reading;
}

// A number as one reading sees it: the mantissa's digits and point, the
// exponent's digits.
struct Number {
    bool negative = false;
    std::string mantissa;
    bool hasExponent = false;
    bool negativeExponent = false;
    std::string_view exponent;
    bool operator==(const Number&) const = default;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool AtEnd() const { return i_ == text_.size(); }
    bool Digit() const { return !AtEnd() && IsDigit(text_[i_]); }
    char Take() { return text_[i_++]; }
    std::size_t Position() const { return i_; }
    std::string_view From(std::size_t start) const { return text_.substr(start, i_ - start); }
    bool Skip(std::string_view s) {
        if (s.empty() || !text_.substr(i_).starts_with(s)) return false;
        i_ += s.size();
        return true;
    }
    // A sign, if one stands here; true for a minus.
    bool Sign() {
        if (Skip("+")) return false;
        return Skip("-") || Skip(kMinusSign);
    }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

std::optional<Number> Read(std::string_view text, const Reading& reading) {
    Scanner in(text);
    Number number;
    number.negative = in.Sign();
    bool point = false;
    bool grouped = false;
    std::size_t run = 0;  // digits since the start or the last group separator
    std::size_t digits = 0;
    auto isGroup = [&] {
        for (std::size_t g = 0; g < reading.groupCount; ++g) {
            if (in.Skip(reading.groups[g])) return true;
        }
        return false;
    };
    while (!in.AtEnd()) {
        if (in.Digit()) {
            number.mantissa += in.Take();
            ++run;
            ++digits;
        } else if (!point && in.Skip(reading.decimal)) {
            if (grouped && run != 3) return std::nullopt;
            number.mantissa += '.';
            point = true;
        } else if (!point && isGroup()) {
            // The first group holds one to three digits and no leading zero,
            // every later one three.
            if (grouped ? run != 3 : run == 0 || run > 3 || number.mantissa[number.mantissa.size() - run] == '0') {
                return std::nullopt;
            }
            grouped = true;
            run = 0;
        } else {
            break;
        }
    }
    if (digits == 0 || (grouped && !point && run != 3)) return std::nullopt;
    if (in.AtEnd()) return number;

    const char e = in.Take();
    if (e != 'E' && e != 'e') return std::nullopt;
    number.hasExponent = true;
    number.negativeExponent = in.Sign();
    const std::size_t start = in.Position();
    int exponent = 0;
    while (in.Digit()) exponent = std::min(exponent * 10 + (in.Take() - '0'), kLargestExponent + 1);
    number.exponent = in.From(start);
    if (number.exponent.empty() || !in.AtEnd() || exponent > kLargestExponent) return std::nullopt;
    return number;
}

// What a key press may change: a key that changes none of it changes
// nothing when pressed again.
struct Snapshot {
    std::string display;
    LabelContent label;
    LabelFace face;
    bool flags[6];
    double powerBase, accumulator;
    Operator pendingOperator;
    explicit Snapshot(const Calculator& c)
        : display(c.Display()),
          label(c.LabelShows()),
          face(c.Face()),
          flags{c.StartNew(), c.HasPoint(), c.ErrorState(), c.ExponentMode(), c.DisplayFull(), c.AwaitingOperand()},
          powerBase(c.PowerBase()),
          accumulator(c.Accumulator()),
          pendingOperator(c.PendingOperator()) {}
    bool operator==(const Snapshot& o) const {
        return display == o.display && label == o.label && face == o.face && std::equal(flags, flags + 6, o.flags) &&
               powerBase == o.powerBase && accumulator == o.accumulator && pendingOperator == o.pendingOperator;
    }
};

bool IsEntryKey(std::string_view key) { return key == "Point" || key.starts_with("Digit"); }

}  // namespace

std::optional<std::vector<std::string_view>> PasteKeys(std::string_view text, std::string_view decimalSeparator,
                                                       std::string_view groupSeparator, PasteSource source) {
    if (text.size() > kLongestPaste) return std::nullopt;
    text = Trimmed(text);
    const Reading own{"."};
    const Reading quarnel{".", {","}, 1};
    const Reading local = LocaleReading(decimalSeparator, groupSeparator);

    // Chosen on purpose: docs/decisions.md, "Paste takes one reading only".
    std::optional<Number> number;
    if (source == PasteSource::OwnCopy) {
        number = Read(text, own);
    } else {
        number = Read(text, local);
        const std::optional<Number> other = Read(text, quarnel);
        if (!number) {
            number = other;
        } else if (other && *other != *number) {
            return std::nullopt;  // "1.234" under de_DE: a thousand, or one and a bit
        }
    }
    if (!number) return std::nullopt;

    std::vector<std::string_view> keys;
    keys.reserve(number->mantissa.size() + number->exponent.size() + 4);
    for (const char c : number->mantissa) keys.push_back(c == '.' ? "Point" : kDigitButtons[c - '0']);
    if (number->negative) keys.push_back("ChangeSign");
    if (!number->hasExponent) return keys;
    keys.push_back("Exponent");
    if (number->negativeExponent) keys.push_back("ChangeSign");
    for (const char c : number->exponent) keys.push_back(kDigitButtons[c - '0']);
    return keys;
}

bool PasteText(Calculator& calculator, std::string_view text, std::string_view decimalSeparator,
               std::string_view groupSeparator, PasteSource source) {
    const auto keys = PasteKeys(text, decimalSeparator, groupSeparator, source);
    if (!keys) return false;
    std::string_view previous;
    bool previousChangedNothing = false;
    for (const std::string_view key : *keys) {
        if (calculator.ErrorState()) break;  // every key is locked
        // A digit or point on a full display returns before it looks at anything.
        if (IsEntryKey(key) && calculator.DisplayFull()) continue;
        if (key == previous && previousChangedNothing) continue;  // "0000" on a display of "0"
        const bool hadExponent = calculator.ExponentMode();
        const Snapshot before(calculator);
        FindControl(key)->click(calculator);
        previousChangedNothing = Snapshot(calculator) == before;
        previous = key;
        // Chosen on purpose: docs/decisions.md, "A refused EXP ends the paste".
        // Where EXP is refused (after "=", on 0, ...) the exponent's
        // sign and digits would land in the mantissa: typing stops here.
        if (key == "Exponent" && (hadExponent || !calculator.ExponentMode())) break;
    }
    return true;
}

}  // namespace quarnel
