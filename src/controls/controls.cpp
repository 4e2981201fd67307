// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/controls.h"

#include <array>

#include "controls/translatable.h"
#include "core/calculator.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

// Builds the fixed table of the window's controls at compile time and hands it out whole or by
// name. Two helpers fill the rows: one turns a grid column and row into twips for the push
// buttons, the other sets the mode controls on a line of their own above that grid. A push button
// carries a function that acts on the calculator it is given, while a mode control carries an
// action value that ApplyModeAction carries out on the host. The table is constant, so lookups
// share no changing state and need no order of calls.
constexpr int kColumnLeft[] = {0, 720, 1440, 2160, 2880, 3600, 4320};
// Rows step by 600 twips and columns by 720, which leaves 105 between buttons both ways. The last
// column ends at 4320 + 615 = 4935, exactly kClientWidth, and the last row at 3960 + 495 = 4455,
// just inside kClientHeight. A change to a step or a button size has to keep both sums within the
// client area.
constexpr int kRowTop[] = {960, 1560, 2160, 2760, 3360, 3960};
constexpr int kButtonWidth = 615;
constexpr int kButtonHeight = 495;

// Column and row are indexes from 0, not twips: Digit5 at column 2, row 3 gets left 1440 and top
// 2760. Since the table is constexpr, an index outside either array stops the build. Passing
// nullptr as click marks the button that closes the window, as ClosesWindow reads it, so a button
// with another purpose needs a function here.
constexpr Control Button(std::string_view name, std::string_view spoken, std::string_view caption, int column, int row,
                         ClickAction click, FontSpec font = kTerminalFont) {
    // The values follow the member order of Control, so a member added or moved there must be
    // matched here. The mode member is left out and stays ModeAction::None.
    return {name,         spoken,       ControlKind::PushButton, caption, font, kColumnLeft[column],
            kRowTop[row], kButtonWidth, kButtonHeight,           click};
}

// Only the left edge varies: at 120, 1320, 2520 and 3720 with a width of 1095, neighbours stand
// 105 twips apart. The line runs from 480 to 855, between the labels that end at 375 and the first
// button row at 960.
constexpr Control Mode(std::string_view name, std::string_view spoken, ControlKind kind, std::string_view caption,
                       int left, ModeAction click) {
    // The nullptr fills the click member so that the action lands in mode. It does not make the
    // control close the window, because ClosesWindow also asks for the kind PushButton.
    return {name, spoken, kind, caption, kTerminalFont, left, 480, 1095, 375, nullptr, click};
}

using namespace tokens;
using C = Calculator;
using Op = Operator;
using Fn = Function;

// One row a control, in the order Tab visits them. The spoken names are
// marked for translation; a digit is its own name in every language.
// clang-format off
constexpr std::array<Control, 48> kControls{{
    Button("Off", QT_TRANSLATE_NOOP("Control", "off"), "Off", 6, 0, nullptr),
    Button("Add", QT_TRANSLATE_NOOP("Control", "plus"), "+", 5, 4, [](C& c) { c.PressOperator(Op::Add); }),
    Button("Subtract", QT_TRANSLATE_NOOP("Control", "minus"),
        "-", 6, 4, [](C& c) { c.PressOperator(Op::Subtract); }),
    Button("Multiply", QT_TRANSLATE_NOOP("Control", "times"),
        "*", 5, 3, [](C& c) { c.PressOperator(Op::Multiply); }),
    Button("Divide", QT_TRANSLATE_NOOP("Control", "divide"),
        kDivide, 6, 3, [](C& c) { c.PressOperator(Op::Divide); }),
    Button("Equals", QT_TRANSLATE_NOOP("Control", "equals"), "=", 6, 5, [](C& c) { c.PressOperator(Op::Equals); }),
    Button("Digit0", "0", "0", 1, 5, [](C& c) { c.EnterDigit("0"); }),
    Button("Digit1", "1", "1", 1, 4, [](C& c) { c.EnterDigit("1"); }),
    Button("Digit2", "2", "2", 2, 4, [](C& c) { c.EnterDigit("2"); }),
    Button("Digit3", "3", "3", 3, 4, [](C& c) { c.EnterDigit("3"); }),
    Button("Digit4", "4", "4", 1, 3, [](C& c) { c.EnterDigit("4"); }),
    Button("Digit5", "5", "5", 2, 3, [](C& c) { c.EnterDigit("5"); }),
    Button("Digit6", "6", "6", 3, 3, [](C& c) { c.EnterDigit("6"); }),
    Button("Digit7", "7", "7", 1, 2, [](C& c) { c.EnterDigit("7"); }),
    Button("Digit8", "8", "8", 2, 2, [](C& c) { c.EnterDigit("8"); }),
    Button("Digit9", "9", "9", 3, 2, [](C& c) { c.EnterDigit("9"); }),
    Button("Point", QT_TRANSLATE_NOOP("Control", "point"), ".", 2, 5, [](C& c) { c.EnterDigit("."); }),
    Button("Sine", QT_TRANSLATE_NOOP("Control", "sine"), "sin", 4, 2, [](C& c) { c.ArmSine(); }),
    Button("Cosine", QT_TRANSLATE_NOOP("Control", "cosine"), "cos", 4, 3, [](C& c) { c.ArmCosine(); }),
    Button("Tangent", QT_TRANSLATE_NOOP("Control", "tangent"), "tan", 4, 4, [](C& c) { c.ArmTangent(); }),
    //: The logarithm to base 10, beside the natural one.
    Button("Log", QT_TRANSLATE_NOOP("Control", "log"), "log", 0, 1, [](C& c) { c.ArmFunction(Fn::Log); }),
    Button("NaturalLog", QT_TRANSLATE_NOOP("Control", "natural log"),
        "ln", 2, 1, [](C& c) { c.ArmFunction(Fn::NaturalLog); }),
    Button("Percent", QT_TRANSLATE_NOOP("Control", "percent"),
        "%", 5, 5, [](C& c) { c.PressOperator(Op::Percent); }),
    Button("SquareRoot", QT_TRANSLATE_NOOP("Control", "square root"),
        "\xFB", 0, 2, [](C& c) { c.ArmFunction(Fn::Root); }),
    Button("Pi", QT_TRANSLATE_NOOP("Control", "pi"), "p", 3, 5, [](C& c) { c.EnterPi(); }, kSymbolFont),
    Button("Square", QT_TRANSLATE_NOOP("Control", "x squared"), "x\xFD", 5, 1, [](C& c) { c.ApplySquare(); }),
    Button("Power", QT_TRANSLATE_NOOP("Control", "x to the power n"), kPower, 6, 1, [](C& c) { c.ArmPower(); }),
    Button("Factorial", QT_TRANSLATE_NOOP("Control", "factorial"), "x!", 5, 0, [](C& c) { c.ApplyFactorial(); }),
    Button("ChangeSign", QT_TRANSLATE_NOOP("Control", "change sign"),
        "+/-", 0, 3, [](C& c) { c.ToggleSign(); }, kWindowFont),
    Button("Backspace", QT_TRANSLATE_NOOP("Control", "backspace"),
        "4", 0, 4, [](C& c) { c.EraseLast(); }, kMarlettFont),
    Button("ClearEntry", QT_TRANSLATE_NOOP("Control", "clear entry"), "C", 5, 2, [](C& c) { c.ClearEntry(); }),
    Button("AllClear", QT_TRANSLATE_NOOP("Control", "all clear"), "AC", 6, 2, [](C& c) { c.ClearAll(); }),
    {"Display", "display", ControlKind::Label, "0", kTerminalFont, 720, 0, 4215, 375},
    {"OperatorLabel", "operator", ControlKind::Label, "", kTerminalFont, 0, 0, 735, 375},
    Button("PowerOfE", QT_TRANSLATE_NOOP("Control", "e to the power n"),
        kExponential, 3, 1, [](C& c) { c.ArmFunction(Fn::Exponential); }),
    Button("PowerOfTen", QT_TRANSLATE_NOOP("Control", "10 to the power n"),
        kPowerOfTen, 1, 1, [](C& c) { c.ArmFunction(Fn::PowerOfTen); }),
    Button("Random", QT_TRANSLATE_NOOP("Control", "random number"), "RAN", 4, 5, [](C& c) { c.EnterRandom(); }),
    Mode("Degrees", QT_TRANSLATE_NOOP("Control", "degrees"),
        ControlKind::OptionButton, "Deg", 120, ModeAction::SelectDegree),
    Mode("Radians", QT_TRANSLATE_NOOP("Control", "radians"),
        ControlKind::OptionButton, "Rad", 1320, ModeAction::SelectRadian),
    Mode("Inverse", QT_TRANSLATE_NOOP("Control", "inverse"),
        ControlKind::CheckBox, "Inv", 2520, ModeAction::ToggleInverse),
    Button("Exponent", QT_TRANSLATE_NOOP("Control", "exponent"), "EXP", 0, 5, [](C& c) { c.StartExponent(); }),
    Button("Reciprocal", QT_TRANSLATE_NOOP("Control", "reciprocal"),
        "1/x", 4, 1, [](C& c) { c.ApplyReciprocal(); }, kWindowFont),
    Button("Absolute", QT_TRANSLATE_NOOP("Control", "absolute value"),
        kAbsolute, 4, 0, [](C& c) { c.ArmFunction(Fn::Absolute); }),
    // Bare, "or" and "not" would sound like a word of the sentence around them.
    Button("Xor", QT_TRANSLATE_NOOP("Control", "bitwise exclusive or"),
        "XOR", 3, 0, [](C& c) { c.PressOperator(Op::Xor); }),
    Button("Or", QT_TRANSLATE_NOOP("Control", "bitwise or"), "OR", 2, 0, [](C& c) { c.PressOperator(Op::Or); }),
    Button("And", QT_TRANSLATE_NOOP("Control", "bitwise and"), "AND", 1, 0, [](C& c) { c.PressOperator(Op::And); }),
    Button("Not", QT_TRANSLATE_NOOP("Control", "bitwise not"), "NOT", 0, 0, [](C& c) { c.ArmFunction(Fn::Not); }),
    Mode("Hyperbolic", QT_TRANSLATE_NOOP("Control", "hyperbolic"),
        ControlKind::CheckBox, "Hyp", 3720, ModeAction::ToggleHyperbolic),
}};
// clang-format on

}  // namespace

// The span points into the static table, so it and the pointers taken from it stay valid for the
// whole run. Reordering the rows changes the order in which Tab visits the controls.
std::span<const Control> Controls() { return kControls; }

// A linear search by exact, case-sensitive name. PasteText calls click on the result without
// testing it, so the digit buttons, Point, ChangeSign and Exponent must keep their names and their
// functions.
const Control* FindControl(std::string_view name) {
    for (const Control& control : kControls) {
        // The address is that of the table's own row, not of a copy, which is why the loop
        // variable has to be a reference.
        if (control.name == name) return &control;
    }
    // An empty name ends here too, since no control has one; key rows for mode controls leave
    // their control name empty.
    return nullptr;
}

}  // namespace quarnel
