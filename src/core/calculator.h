// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The calculator's whole working state and every operation on it. The
// operations are defined in the folder of their subsystem: entry/ for
// number entry, operations/ for the operator engine and the functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/host.h"
#include "core/runtime.h"

namespace quarnel {

// The longest display text: a full negative fraction with its exponent
// field, "-0.123456789012345E+000".
constexpr std::size_t kLongestDisplay = 23;

struct OperatorLabel {
    std::string text;
    std::string fontName = "Terminal";
    // Chosen on purpose: docs/decisions.md, "The design font before the first reset".
    double fontSize = 13.5;  // the window's design font until first reset
    bool operator==(const OperatorLabel&) const = default;
};

class Calculator {
public:
    explicit Calculator(Host& host, std::uint64_t randomSeed = 0x9E3779B97F4A7C15ULL);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // The working state. StartNew: the next digit starts a new number.
    // ExponentMode, DisplayFull, HasPoint: what the display text implies,
    // set by the watcher. AwaitingOperand: an operator was just pressed and
    // its operand is still to come.
    bool StartNew = false;
    bool HasPoint = false;
    bool ErrorState = false;
    bool ExponentMode = false;
    bool DisplayFull = false;
    bool AwaitingOperand = false;
    double PowerBase = 0;
    double Accumulator = 0;
    std::string PendingOperator{"+"};

    const std::string& Display() const { return display_; }
    const OperatorLabel& Label() const { return label_; }
    Host& host() const { return host_; }

    // Shared operations and start-up (core/calculator.cpp).
    void StartNumber(std::string_view text);
    void ShowError();
    void ClearLabel();
    void ResetEntryFlags();
    bool FunctionArmed() const;
    void StartUp();
    void ClearAll();

    // Digit entry (entry/digit_entry.cpp).
    void EnterDigit(std::string_view key);

    // Editing keys (entry/editing_keys.cpp).
    void EraseLast();
    void ToggleSign();
    void StartExponent();
    void ClearEntry();

    // Operator engine (operations/operator_engine.cpp): a binary operator's
    // key, and a prefix function's key, which arms it for the next number.
    void PressOperator(std::string_view op);
    void ArmFunction(std::string_view function);

    // Prefix functions (operations/prefix_functions.cpp).
    void ArmSine();
    void ArmCosine();
    void ArmTangent();
    void ArmPower();
    bool ApplyArmedFunction();
    // One of the twenty tokens that ApplyArmedFunction evaluates.
    static bool IsFunctionToken(std::string_view token);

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
    void SetLabelText(std::string_view text);
    void SetLabelFont(std::string_view name, double size);

    void ReplacePendingOperator(std::string_view op);
    void ApplyPendingOperator(std::string_view op);
    template <typename Step>
    void ImmediateFrame(Step step);
    void ReseedAndDraw();

    Host& host_;
    RandomGenerator random_;
    std::string display_{"0"};
    OperatorLabel label_;
};

}  // namespace quarnel
