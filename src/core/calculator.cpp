// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"

#include <type_traits>

namespace quarnel {

Calculator::Calculator(Host& host, std::uint64_t randomSeed) : host_(host), random_(randomSeed) { DeriveLabel(); }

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
        exponentMode_ = true;
        displayFull_ = false;
        return;
    }
    exponentMode_ = false;
    const double v = NumberFromText(text);
    if (text.find('.') == std::string::npos) {
        displayFull_ = text.size() == (v < 0 ? 16u : 15u);
        hasPoint_ = false;
        return;
    }
    const bool negative = v < 0;
    const bool fraction = v > -1 && v < 1;
    const std::size_t limit = 16 + (negative ? 1 : 0) + (fraction ? 1 : 0);  // 16: the digits and the point
    displayFull_ = text.size() == limit;
    hasPoint_ = true;
}

// The one place where the label's text and font come from the state. The
// font names are the window's design fonts, which it substitutes when it
// draws; the pi marker's "p" is a π in its face.
void Calculator::DeriveLabel() {
    label_.text = std::visit(
        [](auto shown) -> std::string_view {
            if constexpr (std::is_same_v<decltype(shown), std::monostate>) {
                return {};
            } else {
                return TokenOf(shown);
            }
        },
        labelContent_);
    label_.fontName = labelFace_ == LabelFace::Pi ? "Symbol" : "Terminal";
    label_.fontSize = labelFace_ == LabelFace::Design ? 13.5 : 14;
}

void Calculator::ShowOnLabel(LabelContent content) {
    labelContent_ = content;
    DeriveLabel();
    host_.LabelChanged(label_);
}

void Calculator::SetLabelFace(LabelFace face) {
    labelFace_ = face;
    DeriveLabel();
}

void Calculator::StartNumber(std::string_view text) {
    startNew_ = false;
    awaitingOperand_ = false;
    SetDisplay(std::string(text));
}

void Calculator::ShowError() {
    errorState_ = true;
    SetDisplay(std::string(tokens::kErrorText));
    ShowOnLabel({});
}

void Calculator::ClearLabel() {
    SetLabelFace(LabelFace::Plain);
    ShowOnLabel({});
}

void Calculator::ResetEntryFlags() {
    displayFull_ = false;
    hasPoint_ = false;
}

void Calculator::StartUp() {
    accumulator_ = 0;
    pendingOperator_ = Operator::Add;
    startNew_ = false;
    errorState_ = false;
    awaitingOperand_ = false;
}

void Calculator::ClearAll() {
    accumulator_ = 0;
    pendingOperator_ = Operator::Add;
    errorState_ = false;
    ClearLabel();
    StartNumber("0");
    ResetEntryFlags();
}

}  // namespace quarnel
