// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"

#include "core/tokens.h"

namespace quarnel {

Calculator::Calculator(Host& host, std::uint64_t randomSeed) : host_(host), random_(randomSeed) {}

void Calculator::SetDisplay(std::string text) {
    display_ = std::move(text);
    WatchDisplay();
    host_.DisplayChanged(display_);
}

// The display watcher: derives ExponentMode, DisplayFull and HasPoint from
// the text. Each length limit is fifteen digits plus the sign, the point and
// the "0" in front of the point of a fraction.
void Calculator::WatchDisplay() {
    const std::string& text = display_;
    if (text.find('E') != std::string::npos) {
        ExponentMode = true;
        DisplayFull = false;
        return;
    }
    ExponentMode = false;
    const double v = NumberFromText(text);
    if (text.find('.') == std::string::npos) {
        DisplayFull = text.size() == (v < 0 ? 16u : 15u);
        HasPoint = false;
        return;
    }
    const bool negative = v < 0;
    const bool fraction = v > -1 && v < 1;
    const std::size_t limit = 16 + (negative ? 1 : 0) + (fraction ? 1 : 0);  // 16: the digits and the point
    DisplayFull = text.size() == limit;
    HasPoint = true;
}

void Calculator::SetLabelText(std::string_view text) {
    label_.text = text;
    host_.LabelChanged(label_);
}

void Calculator::SetLabelFont(std::string_view name, double size) {
    label_.fontName = name;
    label_.fontSize = size;
    host_.LabelChanged(label_);
}

void Calculator::StartNumber(std::string_view text) {
    StartNew = false;
    AwaitingOperand = false;
    SetDisplay(std::string(text));
}

void Calculator::ShowError() {
    ErrorState = true;
    SetDisplay(std::string(tokens::kErrorText));
    SetLabelText("");
}

void Calculator::ClearLabel() {
    label_.fontName = "Terminal";
    label_.fontSize = 14;
    SetLabelText("");
}

void Calculator::ResetEntryFlags() {
    DisplayFull = false;
    HasPoint = false;
}

bool Calculator::FunctionArmed() const {
    const std::string& text = label_.text;
    return text.size() > 1 && text != tokens::kPiMarker && text != tokens::kRandomMarker && text != tokens::kOr &&
           text != tokens::kAnd && text != tokens::kXor;
}

void Calculator::StartUp() {
    Accumulator = 0;
    PendingOperator = tokens::kAdd;
    StartNew = false;
    ErrorState = false;
    AwaitingOperand = false;
}

void Calculator::ClearAll() {
    Accumulator = 0;
    PendingOperator = tokens::kAdd;
    ErrorState = false;
    ClearLabel();
    StartNumber("0");
    ResetEntryFlags();
}

}  // namespace quarnel
