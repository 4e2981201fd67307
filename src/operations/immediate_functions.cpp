// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

// A label that holds no function: nothing, a one-character token, or a
// bitwise word. Each marker key treats its own marker as armed, so a second
// press keeps it.
bool ShowsNoFunction(std::string_view label, std::string_view otherMarker) {
    return label.size() <= 1 || label == otherMarker || label == tokens::kOr || label == tokens::kAnd ||
           label == tokens::kXor;
}

}  // namespace

template <typename Step>
void Calculator::ImmediateFrame(Step step) {
    if (ErrorState) return;
    try {
        if (AwaitingOperand) {
            AwaitingOperand = false;
            ClearLabel();  // the pending operator now applies to the result
        }
        if (!step()) return;
        StartNew = true;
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
    if (ErrorState) return;
    if (ShowsNoFunction(label_.text, tokens::kRandomMarker)) {
        SetLabelFont("Symbol", 14);
        SetLabelText(tokens::kPiMarker);
        host_.ProcessPendingEvents();  // the marker shows before the display changes
        SetDisplay(std::string(tokens::kPiText));
        AwaitingOperand = false;
        StartNew = true;
        ResetEntryFlags();
    } else {
        SetDisplay(std::string(tokens::kPiText));
        StartNew = true;
    }
}

void Calculator::EnterRandom() {
    if (ErrorState) return;
    if (ShowsNoFunction(label_.text, tokens::kPiMarker)) {
        ClearLabel();
        SetLabelText(tokens::kRandomMarker);
        host_.ProcessPendingEvents();
        ReseedAndDraw();
        AwaitingOperand = false;
        StartNew = true;
        ResetEntryFlags();
    } else {
        ReseedAndDraw();
        StartNew = true;
    }
}

void Calculator::ReseedAndDraw() {
    const std::string time = TimeOfDayText(host_.Now());
    random_.ReseedRandom(NumberFromText(time.substr(time.size() - 2)));
    SetDisplay(TextFromNumber(static_cast<double>(random_.NextRandom())));
}

}  // namespace quarnel
