// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <cmath>

#include "core/calculator.h"
#include "core/tokens.h"
#include "entry/exponent_field.h"

namespace quarnel {

void Calculator::EraseLast() {
    if (errorState_) return;
    if (pendingOperator_ == Operator::Equals || startNew_) return;
    const std::string& text = display_;
    const std::size_t n = text.size();
    if (exponentMode_) {
        if (!EndsInExponentField(text) || text.compare(n - 3, 3, "000") == 0) {
            SetDisplay(text.substr(0, text.find('E')));  // the whole exponent goes
        } else {
            // The field shifts right: a "0" enters on the left, the last digit drops.
            SetDisplay(text.substr(0, n - 3) + '0' + text.substr(n - 3, 2));
        }
        return;
    }
    const std::size_t shortest = NumberFromText(text) < 0 ? 3 : 2;
    if (n < shortest) {
        SetDisplay("0");
        return;
    }
    std::string shorter = text.substr(0, n - 1);
    // Chosen on purpose: docs/decisions.md, "Backspace never leaves a lone sign".
    // "-0" loses its last digit to a lone sign, which is no number.
    if (shorter == "-") shorter = "0";
    SetDisplay(std::move(shorter));
}

void Calculator::ToggleSign() {
    if (errorState_) return;
    if (!FunctionArmed()) ClearLabel();
    if (exponentMode_) {
        const std::size_t p = display_.find('E');
        std::string text = display_;
        if (p + 1 < text.size()) {
            text[p + 1] = text[p + 1] == '-' ? '+' : '-';
        } else {
            text += '-';
        }
        // Chosen on purpose: docs/decisions.md, "+/- refused beyond the range".
        // A tiny result such as 1E-320 would turn into a number beyond the
        // double range, which no operation could read back: refused.
        if (!std::isfinite(NumberFromText(text))) return;
        SetDisplay(std::move(text));
        return;
    }
    // A number shown without "E" keeps that form when negated.
    SetDisplay(PlainTextFromNumber(0 - NumberFromText(display_)));
}

void Calculator::StartExponent() {
    if (errorState_) return;
    if (exponentMode_) return;
    if (std::holds_alternative<Marker>(labelContent_)) return;
    if (!FunctionArmed() && (pendingOperator_ == Operator::Equals || startNew_)) return;
    if (NumberFromText(display_) == 0) return;
    // A long result or random number shown under an armed function would
    // outgrow the display; its value would not change anyway.
    if (display_.size() + 5 > kLongestDisplay) return;
    SetDisplay(display_ + "E+000");
}

void Calculator::ClearEntry() {
    if (errorState_) return;
    if (startNew_ && !std::holds_alternative<Marker>(labelContent_)) return;
    if (!FunctionArmed()) ClearLabel();
    StartNumber("0");
    ResetEntryFlags();
}

}  // namespace quarnel
