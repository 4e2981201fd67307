// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// State, display watcher, error state and AC.
#include <gtest/gtest.h>

#include "controls/controls.h"
#include "play.h"

namespace quarnel::testing {
namespace {

// Plays scripts through a ScriptSession and compares the resulting calculator state with an
// expected one. A script mixes control names with "type" followed by characters to enter. Two
// tables cover the flags derived from the display text and the typed state behind the label; the
// remaining tests cover start-up, the error lock and AllClear. StateAfter serves tests that need
// one final snapshot, while those that go on pressing keys or read the calculator itself keep
// their own session.
State StateAfter(std::string_view script) {
    ScriptSession session;
    Play(session, script);
    return StateOf(session);
}

TEST(StartUp, ShowsZeroWithAnEmptyLabelInTheDesignFont) {
    ScriptSession session;
    // Only the font differs from State's defaults at start. Those defaults carry the plain face's
    // Terminal 14, which is also what AllClear leaves.
    EXPECT_EQ(StateOf(session), (State{.font = "Terminal 13.5"}));
}

struct WatcherCase {
    // Becomes the suffix of the generated test's name, so it must be unique in its table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* script;
    const char* display;
    const char* flags;  // the names of those set
};
// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const WatcherCase& c) { return out << c.name; }

class DisplayWatcher : public ::testing::TestWithParam<WatcherCase> {};

TEST_P(DisplayWatcher, DerivesTheFlagsFromTheText) {
    const State state = StateAfter(GetParam().script);
    EXPECT_EQ(state.display, GetParam().display) << state;
    // The whole string is compared, so an unexpected extra flag fails as well as a missing one.
    EXPECT_EQ(state.flags, GetParam().flags) << state;
}

// The rows put the full length at 15 characters, plus one each for a minus, a point and the
// leading zero of a fraction. So -0.12345678901234, at 17, still has room, and one more 5 fills it
// at 18. Pi's text is 18 characters long, yet sets neither DisplayFull nor HasPoint.
INSTANTIATE_TEST_SUITE_P(
    Limits, DisplayWatcher,
    ::testing::Values(
        WatcherCase{"Zero", "Digit0", "0", ""},
        WatcherCase{"FifteenDigitsFull", "type 123456789012345", "123456789012345", "DisplayFull"},
        WatcherCase{"FourteenDigitsNotFull", "type 12345678901234", "12345678901234", ""},
        WatcherCase{"NegativeSixteenFull", "type 123456789012345 ChangeSign", "-123456789012345", "DisplayFull"},
        WatcherCase{"PointAboveOneFullAt16", "type 12345678901234.5", "12345678901234.5", "HasPoint DisplayFull"},
        WatcherCase{"FractionFullAt17", "type 0.123456789012345", "0.123456789012345", "HasPoint DisplayFull"},
        WatcherCase{"NegativeFractionFullAt18", "type 0.12345678901234 ChangeSign type 5", "-0.123456789012345",
                    "HasPoint DisplayFull"},
        WatcherCase{"NegativeFractionNotFullAt17", "type 0.12345678901234 ChangeSign", "-0.12345678901234", "HasPoint"},
        WatcherCase{"NegativeWithPointFullAt17", "type 1 ChangeSign type .23456789012345", "-1.23456789012345",
                    "HasPoint DisplayFull"},
        WatcherCase{"MinusOneWithPointFullAt17", "type 1 ChangeSign type .00000000000000", "-1.00000000000000",
                    "HasPoint DisplayFull"},
        WatcherCase{"OneWithPointFullAt16", "type 1.00000000000000", "1.00000000000000", "HasPoint DisplayFull"},
        WatcherCase{"NegativeWithTrailingPoint", "type 1 ChangeSign type .", "-1.", "HasPoint"},
        WatcherCase{"PointZeroJudgedAsFraction", "Point", "0.", "HasPoint"},
        WatcherCase{"PiTextHasPointButIsNotFull", "Pi", "3.1415926535897932", "StartNew"},
        WatcherCase{"ExponentKeepsPointFlag", "type 1.5e", "1.5E+000", "HasPoint ExponentMode"},
        WatcherCase{"ExponentKeepsNoPointFlag", "type 15e", "15E+000", "ExponentMode"}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed state behind the label: what it holds, its face and the
// pending operator, and the text and font derived from them.
struct TypedCase {
    const char* name;
    const char* script;
    // Empty braces stand for a label that shows nothing; otherwise this holds an Operator, a
    // Function or a Marker.
    LabelContent shows;
    // Kept apart from the content because it can outlive it: after "type pf" the label is empty
    // but the face is still Pi.
    LabelFace face;
    // Not always what the label shows: after "type 5%" the label is empty while Equals is pending,
    // and an armed function leaves Add pending.
    Operator pending;
    const char* label;  // the label as the driver writes it
    const char* font;
};
std::ostream& operator<<(std::ostream& out, const TypedCase& c) { return out << c.name; }

class TypedState : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedState, TheLabelShowsWhatTheStateHolds) {
    const TypedCase& c = GetParam();
    ScriptSession session;
    Play(session, c.script);
    const Calculator& calculator = session.calculator;
    EXPECT_EQ(calculator.LabelShows(), c.shows);
    EXPECT_EQ(calculator.Face(), c.face);
    EXPECT_EQ(calculator.PendingOperator(), c.pending);
    // FunctionArmed must agree with the kind of content, so an operator or a marker on the label
    // counts as not armed.
    EXPECT_EQ(calculator.FunctionArmed(), std::holds_alternative<Function>(c.shows));
    const State state = StateOf(session);
    EXPECT_EQ(state.label, c.label) << state;
    EXPECT_EQ(state.font, c.font) << state;
}

// Pi's label text is the plain letter p, which the Symbol font draws as the Greek letter; text and
// font therefore have to change together.
INSTANTIATE_TEST_SUITE_P(
    Label, TypedState,
    ::testing::Values(
        TypedCase{"AtStart", "", {}, LabelFace::Design, Operator::Add, "", "Terminal 13.5"},
        TypedCase{"AnOperator", "type 2/", Operator::Divide, LabelFace::Plain, Operator::Divide, "÷", "Terminal 14"},
        TypedCase{"ASecondOperatorReplacesIt", "type 2/ Xor", Operator::Xor, LabelFace::Plain, Operator::Xor, "XOR",
                  "Terminal 14"},
        TypedCase{"ABitwiseOperator", "type 6 Or", Operator::Or, LabelFace::Plain, Operator::Or, "OR", "Terminal 14"},
        TypedCase{"PercentLeavesEqualsPending", "type 5%", {}, LabelFace::Plain, Operator::Equals, "", "Terminal 14"},
        TypedCase{"AnArmedFunction", "Inverse Hyperbolic type c", Function::ArcCosineH, LabelFace::Plain, Operator::Add,
                  "ch~", "Terminal 14"},
        TypedCase{"ThePowerFunction", "type 2^", Function::Power, LabelFace::Plain, Operator::Add, "xⁿ", "Terminal 14"},
        TypedCase{"PiInItsFace", "Pi", Marker::Pi, LabelFace::Pi, Operator::Add, "p =", "Symbol 14"},
        TypedCase{"AnErrorKeepsThePiFace", "type pf", {}, LabelFace::Pi, Operator::Add, "", "Symbol 14"},
        TypedCase{"ARandomNumber", "type p#", Marker::Random, LabelFace::Plain, Operator::Add, "RAN#", "Terminal 14"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second operator completes 6*1, so 6 is accumulated with the division pending when the zero
// divisor faults. Both survive the fault, and the label is expected empty through State's default.
TEST(ErrorState, KeepsTheChainAndShowsTheErrorWithAnEmptyLabel) {
    // HasPoint stays as it was before the fault: "0." had a point.
    EXPECT_EQ(StateAfter("type 6*1/0.="), (State{.display = "- E -",
                                                 .flags = "HasPoint ErrorState ExponentMode",
                                                 .accumulator = "6",
                                                 .pending = "\xC3\xB7"}));
}

TEST(ErrorState, LocksEveryPushButtonButACAndOff) {
    ScriptSession session;
    Play(session, "type 1/0=");
    const State locked = StateOf(session);
    // Makes sure the snapshot really is the error state; otherwise the loop would compare against
    // the wrong baseline.
    ASSERT_EQ(locked.display, "- E -");
    for (const Control& control : Controls()) {
        // AllClear is skipped because it ends the error state, and controls that close the window
        // because they do not return Done. Mode controls are not push buttons and are checked
        // after the loop.
        if (control.kind != ControlKind::PushButton || control.name == "AllClear" || ClosesWindow(control)) continue;
        // A locked button still returns Done: the outcome says the command was recognised, not
        // that it changed anything.
        ASSERT_EQ(session.Run(control.name), ScriptSession::Outcome::Done);
        EXPECT_EQ(StateOf(session), locked) << control.name;
    }
    // The mode controls still change their own values.
    Play(session, "Radians Inverse");
    EXPECT_EQ(StateOf(session).modes, "Rad Inv");
}

// The modes are set before the fault, so they have to survive both the error and the clearing.
// Every other field must be back at State's default.
TEST(ClearAll, LeavesTheErrorStateWithStartUpValuesAndKeepsTheModes) {
    EXPECT_EQ(StateAfter("Radians Inverse Hyperbolic type 2+1/0= AllClear"), (State{.modes = "Rad Inv Hyp"}));
}

// The marker switches the label to Symbol 14, so a clear that emptied only the text would fail
// here on the font.
TEST(ClearAll, ResetsTheFontOfThePiMarker) { EXPECT_EQ(StateAfter("type p AllClear"), (State{})); }

}  // namespace
}  // namespace quarnel::testing
