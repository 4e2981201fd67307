// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The calculator's whole working state and every operation on it. The
// operations are defined in the folder of their subsystem: entry/ for
// number entry, operations/ for the operator engine and the functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/host.h"
#include "core/runtime.h"
#include "core/tokens.h"

namespace quarnel {

// The longest display text: a full negative fraction with its exponent
// field, "-0.123456789012345E+000".
constexpr std::size_t kLongestDisplay = 23;

// The operator label as the window draws it: a token's text and a font.
// Calculator derives it from its state; nothing in the engine reads it back.
struct OperatorLabel {
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool operator==(const OperatorLabel&) const = default;
};

// What the operator label holds: nothing, the pending operator, the armed
// function, or the marker of pi or a random number.
using LabelContent = std::variant<std::monostate, Operator, Function, Marker>;

// The label's face: the window's design face until the label is first
// reset, then the plain one, or the one that draws the pi marker. The pi
// face stays when an error empties the label.
enum class LabelFace { Design, Plain, Pi };

class Calculator {
public:
    explicit Calculator(Host& host, std::uint64_t randomSeed = 0x9E3779B97F4A7C15ULL);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // The next digit starts a new number: the display shows a result, pi or
    // a random number.
    bool StartNew() const { return startNew_; }
    // What the display text implies, recomputed by the watcher on every
    // write of the display. HasPoint keeps its value while an exponent
    // shows; ResetEntryFlags clears it and DisplayFull.
    bool HasPoint() const { return hasPoint_; }
    bool ExponentMode() const { return exponentMode_; }
    bool DisplayFull() const { return displayFull_; }
    // "- E -" shows and every key but AC and the mode controls is locked.
    bool ErrorState() const { return errorState_; }
    // An operator was just pressed and its operand is still to come.
    bool AwaitingOperand() const { return awaitingOperand_; }
    // The base that xⁿ raises, taken from the display when it is armed.
    double PowerBase() const { return powerBase_; }
    double Accumulator() const { return accumulator_; }
    Operator PendingOperator() const { return pendingOperator_; }
    const LabelContent& LabelShows() const { return labelContent_; }
    LabelFace Face() const { return labelFace_; }
    bool FunctionArmed() const { return std::holds_alternative<Function>(labelContent_); }

    const std::string& Display() const { return display_; }
    // The label's text and font, derived from LabelShows() and Face().
    const OperatorLabel& Label() const { return label_; }
    Host& host() const { return host_; }

    // Shared operations and start-up (core/calculator.cpp).
    void StartNumber(std::string_view text);
    void ShowError();
    void ClearLabel();
    void ResetEntryFlags();
    void StartUp();
    void ClearAll();

    // Digit entry (entry/digit_entry.cpp): a digit or the point.
    void EnterDigit(std::string_view key);

    // Editing keys (entry/editing_keys.cpp).
    void EraseLast();
    void ToggleSign();
    void StartExponent();
    void ClearEntry();

    // Operator engine (operations/operator_engine.cpp): a binary operator's
    // key, and a prefix function's key, which arms it for the next number.
    void PressOperator(Operator op);
    void ArmFunction(Function function);

    // Prefix functions (operations/prefix_functions.cpp).
    void ArmSine();
    void ArmCosine();
    void ArmTangent();
    void ArmPower();
    bool ApplyArmedFunction();

    // Immediate functions (operations/immediate_functions.cpp).
    void ApplySquare();
    void ApplyReciprocal();
    void ApplyFactorial();
    void EnterPi();
    void EnterRandom();

private:
    // Every write of the display goes through here: the watcher runs first.
    void SetDisplay(std::string text);
    void WatchDisplay();
    // Every change of the label goes through these two and DeriveLabel.
    void ShowOnLabel(LabelContent content);
    void SetLabelFace(LabelFace face);
    void DeriveLabel();

    void ReplacePendingOperator(Operator op);
    void ApplyPendingOperator(Operator op);
    template <typename Step>
    void ImmediateFrame(Step step);
    void ReseedAndDraw();

    Host& host_;
    RandomGenerator random_;
    bool startNew_ = false;
    bool hasPoint_ = false;
    bool errorState_ = false;
    bool exponentMode_ = false;
    bool displayFull_ = false;
    bool awaitingOperand_ = false;
    double powerBase_ = 0;
    double accumulator_ = 0;
    Operator pendingOperator_ = Operator::Add;
    std::string display_{"0"};
    LabelContent labelContent_;
    // Chosen on purpose: docs/decisions.md, "The design font before the first reset".
    LabelFace labelFace_ = LabelFace::Design;
    OperatorLabel label_;
};

}  // namespace quarnel
