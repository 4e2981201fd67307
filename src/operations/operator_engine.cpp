// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

double Bitwise(std::string_view op, double accumulator, double x) {
    // The accumulator is rounded first, then the operand.
    const std::int32_t a = RoundToLong(accumulator);
    const std::int32_t b = RoundToLong(x);
    if (op == tokens::kOr) return a | b;
    if (op == tokens::kAnd) return a & b;
    return a ^ b;
}

double ApplyPending(std::string_view pending, double accumulator, double x) {
    if (pending == tokens::kAdd) return Add(accumulator, x);
    if (pending == tokens::kSubtract) return Subtract(accumulator, x);
    if (pending == tokens::kMultiply) return Multiply(accumulator, x);
    if (pending == tokens::kDivide) return Divide(accumulator, x);
    if (pending == tokens::kEqual) return x;
    if (pending == tokens::kOr || pending == tokens::kAnd || pending == tokens::kXor) {
        return Bitwise(pending, accumulator, x);
    }
    return accumulator;  // "%" drops the operand
}

}  // namespace

void Calculator::PressOperator(std::string_view op) {
    if (ErrorState) return;
    if (AwaitingOperand) {
        ReplacePendingOperator(op);
    } else {
        ApplyPendingOperator(op);
    }
}

void Calculator::ArmFunction(std::string_view function) {
    if (ErrorState) return;
    // Chosen on purpose: docs/decisions.md, "Arming keeps a result only while it shows".
    // The display becomes the argument when it holds a result, π or a random
    // number. "=" stays pending while a new number is typed, so a result is
    // only still shown while StartNew holds.
    const bool showsResult = PendingOperator == tokens::kEqual && StartNew;
    const bool keepDisplay = showsResult || display_ == tokens::kPiText || label_.text == tokens::kRandomMarker;
    label_.fontName = "Terminal";
    label_.fontSize = 14;
    if (!keepDisplay) {
        StartNumber("0");
        ResetEntryFlags();
    }
    SetLabelText(function);
}

// A second operator in a row replaces the first.
void Calculator::ReplacePendingOperator(std::string_view op) {
    PendingOperator = op;
    SetLabelText(op);
    AwaitingOperand = true;
}

void Calculator::ApplyPendingOperator(std::string_view op) {
    try {
        if (!ApplyArmedFunction()) return;
        ClearLabel();
        Accumulator = ApplyPending(PendingOperator, Accumulator, NumberFromText(display_));
        if (op == tokens::kPercent) {
            Accumulator = Divide(Accumulator, 100);
            PendingOperator = tokens::kEqual;
            SetLabelText("");
        } else {
            PendingOperator = op;
            SetLabelText(op);
        }
        SetDisplay(TextFromNumber(Accumulator));
        AwaitingOperand = PendingOperator != tokens::kEqual;
        StartNew = true;
        ResetEntryFlags();
    } catch (const ArithmeticFault&) {
        ShowError();
    }
}

}  // namespace quarnel
