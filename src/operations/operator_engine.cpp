// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/calculator.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

double Bitwise(Operator op, double accumulator, double x) {
    // The accumulator is rounded first, then the operand.
    const std::int32_t a = RoundToLong(accumulator);
    const std::int32_t b = RoundToLong(x);
    if (op == Operator::Or) return a | b;
    if (op == Operator::And) return a & b;
    return a ^ b;
}

double ApplyPending(Operator pending, double accumulator, double x) {
    switch (pending) {
        case Operator::Add: return Add(accumulator, x);
        case Operator::Subtract: return Subtract(accumulator, x);
        case Operator::Multiply: return Multiply(accumulator, x);
        case Operator::Divide: return Divide(accumulator, x);
        case Operator::Equals: return x;
        case Operator::Or:
        case Operator::And:
        case Operator::Xor: return Bitwise(pending, accumulator, x);
        case Operator::Percent: break;
    }
    return accumulator;  // "%" drops the operand
}

}  // namespace

void Calculator::PressOperator(Operator op) {
    if (errorState_) return;
    if (awaitingOperand_) {
        ReplacePendingOperator(op);
    } else {
        ApplyPendingOperator(op);
    }
}

void Calculator::ArmFunction(Function function) {
    if (errorState_) return;
    // Chosen on purpose: docs/decisions.md, "Arming keeps a result only while it shows".
    // The display becomes the argument when it holds a result, π or a random
    // number. "=" stays pending while a new number is typed, so a result is
    // only still shown while StartNew holds.
    const bool showsResult = pendingOperator_ == Operator::Equals && startNew_;
    const bool keepDisplay =
        showsResult || display_ == tokens::kPiText || labelContent_ == LabelContent{Marker::Random};
    SetLabelFace(LabelFace::Plain);
    if (!keepDisplay) {
        StartNumber("0");
        ResetEntryFlags();
    }
    ShowOnLabel(function);
}

// A second operator in a row replaces the first.
void Calculator::ReplacePendingOperator(Operator op) {
    pendingOperator_ = op;
    ShowOnLabel(op);
    awaitingOperand_ = true;
}

void Calculator::ApplyPendingOperator(Operator op) {
    try {
        if (!ApplyArmedFunction()) return;
        ClearLabel();
        accumulator_ = ApplyPending(pendingOperator_, accumulator_, NumberFromText(display_));
        if (op == Operator::Percent) {
            accumulator_ = Divide(accumulator_, 100);
            pendingOperator_ = Operator::Equals;
            ShowOnLabel({});
        } else {
            pendingOperator_ = op;
            ShowOnLabel(op);
        }
        SetDisplay(TextFromNumber(accumulator_));
        awaitingOperand_ = pendingOperator_ != Operator::Equals;
        startNew_ = true;
        ResetEntryFlags();
    } catch (const ArithmeticFault&) {
        ShowError();
    }
}

}  // namespace quarnel
