// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

// A label that holds no function: nothing, an operator, or the other
// marker. Each marker key treats its own marker as armed, so a second press
// keeps it.
bool ShowsNoFunction(const LabelContent& label, Marker otherMarker) {
    return std::holds_alternative<std::monostate>(label) || std::holds_alternative<Operator>(label) ||
           label == LabelContent{otherMarker};
}

}  // namespace

template <typename Step>
void Calculator::ImmediateFrame(Step step) {
    if (errorState_) return;
    try {
        if (awaitingOperand_) {
            awaitingOperand_ = false;
            ClearLabel();  // the pending operator now applies to the result
        }
        if (!step()) return;
        startNew_ = true;
    } catch (const ArithmeticFault&) {
        ShowError();
    }
}

void Calculator::ApplySquare() {
    ImmediateFrame([this] {
        const double x = NumberFromText(display_);
        SetDisplay(TextFromNumber(Multiply(x, x)));
        return true;
    });
}

void Calculator::ApplyReciprocal() {
    ImmediateFrame([this] {
        SetDisplay(TextFromNumber(Divide(1, NumberFromText(display_))));
        return true;
    });
}

void Calculator::ApplyFactorial() {
    ImmediateFrame([this] {
        const double x = NumberFromText(display_);
        // Chosen on purpose: docs/decisions.md, "Factorial of a negative or broken number".
        // Only a whole number of 0 or more has a factorial here.
        if (TextFromNumber(x).find('.') != std::string::npos || FloorOf(x) != x || x < 0) {
            ShowError();
            return false;
        }
        if (x == 0) {
            SetDisplay("1");
            return true;
        }
        // The product overflows at 171, so the loop is short for any x.
        double product = 1;
        for (double counter = 2; counter <= x; counter += 1) product = Multiply(product, counter);
        SetDisplay(TextFromNumber(product));
        return true;
    });
}

void Calculator::EnterPi() {
    if (errorState_) return;
    if (ShowsNoFunction(labelContent_, Marker::Random)) {
        SetLabelFace(LabelFace::Pi);
        host_.LabelChanged(label_);  // the window hears of the face, then of the marker
        ShowOnLabel(Marker::Pi);
        host_.ProcessPendingEvents();  // the marker shows before the display changes
        SetDisplay(std::string(tokens::kPiText));
        awaitingOperand_ = false;
        startNew_ = true;
        ResetEntryFlags();
    } else {
        SetDisplay(std::string(tokens::kPiText));
        startNew_ = true;
    }
}

void Calculator::EnterRandom() {
    if (errorState_) return;
    if (ShowsNoFunction(labelContent_, Marker::Pi)) {
        ClearLabel();
        ShowOnLabel(Marker::Random);
        host_.ProcessPendingEvents();
        ReseedAndDraw();
        awaitingOperand_ = false;
        startNew_ = true;
        ResetEntryFlags();
    } else {
        ReseedAndDraw();
        startNew_ = true;
    }
}

void Calculator::ReseedAndDraw() {
    const std::string time = TimeOfDayText(host_.Now());
    random_.ReseedRandom(NumberFromText(time.substr(time.size() - 2)));
    SetDisplay(TextFromNumber(static_cast<double>(random_.NextRandom())));
}

}  // namespace quarnel
