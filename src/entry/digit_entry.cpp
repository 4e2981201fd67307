// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"
#include "entry/exponent_field.h"

namespace quarnel {
namespace {

// A typed number keeps its plain form, so it never turns into exponent form
// (whose field the next digit would corrupt).
std::string NormalForm(const std::string& typed) { return PlainTextFromNumber(NumberFromText(typed)); }

}  // namespace

void Calculator::EnterDigit(std::string_view key) {
    if (errorState_) return;
    if (displayFull_) return;
    if (!FunctionArmed()) ClearLabel();
    if (key.empty()) return;

    const char token = key.front();
    const bool digit = token >= '0' && token <= '9';
    if (digit) {
        if (startNew_) {
            StartNumber(std::string(1, token));
            return;
        }
        if (exponentMode_) {
            // Shift the digit into the field; only its last two digits and
            // the new one count, and nothing above 293 is accepted.
            if (!EndsInExponentField(display_)) return;
            const std::string shifted = display_.substr(display_.size() - 2) + token;
            if (NumberFromText(shifted) > kLargestExponent) return;
            SetDisplay(display_.substr(0, display_.size() - 3) + shifted);
            return;
        }
        if (token == '0' && hasPoint_) {
            SetDisplay(display_ + '0');  // zeros behind the point stay visible
            return;
        }
        SetDisplay(NormalForm(display_ + token));
        return;
    }
    if (token == '.') {
        if (startNew_) {
            StartNumber("0.");
        } else if (!hasPoint_ && !exponentMode_) {
            SetDisplay(display_ + '.');
        }
    }
}

}  // namespace quarnel
