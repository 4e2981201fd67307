// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "play.h"

namespace quarnel::testing {
namespace {

class ImmediateFunction : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(ImmediateFunction, ActsOnTheDisplayAtOnce) { ExpectDisplayAndLabel(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    KeySequences, ImmediateFunction,
    ::testing::Values(ScriptCase{"Square", "Digit3 Square", "9", ""},
                      ScriptCase{"SquareOfNegative", "Digit3 ChangeSign Square", "9", ""},
                      ScriptCase{"SquareOverflows", "Digit1 Exponent Digit2 Digit0 Digit0 Square", "- E -", ""},
                      ScriptCase{"Reciprocal", "Digit4 Reciprocal", "0.25", ""},
                      ScriptCase{"ReciprocalOfZero", "Digit0 Reciprocal", "- E -", ""},
                      ScriptCase{"ReciprocalOfThree", "Digit3 Reciprocal", "0.333333333333333", ""},
                      ScriptCase{"Factorial5", "Digit5 Factorial", "120", ""},
                      ScriptCase{"Factorial0", "Digit0 Factorial", "1", ""},
                      ScriptCase{"Factorial1", "Digit1 Factorial", "1", ""},
                      ScriptCase{"Factorial17", "Digit1 Digit7 Factorial", "355687428096000", ""},
                      ScriptCase{"Factorial170", "Digit1 Digit7 Digit0 Factorial", "7.25741561530799E+306", ""},
                      ScriptCase{"Factorial171Overflows", "Digit1 Digit7 Digit1 Factorial", "- E -", ""},
                      ScriptCase{"FactorialTwice", "Digit3 Factorial Factorial", "720", ""},
                      ScriptCase{"FactorialNotWhole", "Digit2 Point Digit5 Factorial", "- E -", ""},
                      // Negative and tiny numbers have no factorial either.
                      ScriptCase{"FactorialNegativeWhole", "Digit3 ChangeSign Factorial", "- E -", ""},
                      ScriptCase{"FactorialTinyWrittenWithoutPoint",
                                 "Digit1 Exponent Digit5 ChangeSign Equals Factorial", "- E -", ""},
                      ScriptCase{"FactorialTinyWrittenWithPoint",
                                 "Digit2 Point Digit5 Exponent Digit5 ChangeSign Equals Factorial", "- E -", ""},
                      ScriptCase{"FactorialHuge", "Digit1 Exponent Digit2 Digit0 Factorial", "- E -", ""},
                      ScriptCase{"SquareAfterOperator", "Digit2 Add Square", "4", ""},
                      ScriptCase{"SquareAfterOperatorThenEqual", "Digit2 Add Square Equals", "6", "="},
                      ScriptCase{"SquareOfArmedArgumentKeepsFunction", "Log Digit1 Digit0 Square", "100", "log"},
                      ScriptCase{"Pi", "Pi", "3.1415926535897932", "p ="},
                      ScriptCase{"PiTwice", "Pi Pi", "3.1415926535897932", "p ="},
                      ScriptCase{"PiInAChain", "Digit2 Add Pi Equals", "5.14159265358979", "="},
                      ScriptCase{"PiKeepsAnArmedFunction", "Sine Pi", "3.1415926535897932", "sin"},
                      ScriptCase{"PiReplacesTheRandomMarker", "Random Pi", "3.1415926535897932", "p ="},
                      ScriptCase{"PiAfterBitwiseOperator", "Digit5 And Pi", "3.1415926535897932", "p ="}),
    CaseName);

TEST(ImmediateFunction, ReciprocalOfThreeLeavesTheDisplayFull) {
    ScriptSession session;
    Play(session, "Digit3 Reciprocal");
    EXPECT_EQ(StateOf(session).flags, "StartNew HasPoint DisplayFull");
    Play(session, "Digit7");
    EXPECT_EQ(session.calculator.Display(), "0.333333333333333");
}

TEST(ImmediateFunction, FaultKeepsStartNewAndTheChain) {
    ScriptSession session;
    Play(session, "Digit2 Add Digit0 Reciprocal");
    EXPECT_EQ(StateOf(session), (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "2"}));
}

TEST(ImmediateFunction, PiMarkerIsDrawnInSymbolBeforeTheDisplayChanges) {
    ScriptSession session;
    Play(session, "Digit2 Add Pi");
    EXPECT_EQ(StateOf(session), (State{.display = "3.1415926535897932",
                                       .label = "p =",
                                       .font = "Symbol 14",
                                       .flags = "StartNew",
                                       .accumulator = "2"}));
    EXPECT_EQ(session.host.pendingEventRounds, 1);
    // An error entered under the marker keeps the Symbol font.
    Play(session, "Factorial");
    EXPECT_EQ(StateOf(session).label, "");
    EXPECT_EQ(StateOf(session).font, "Symbol 14");
}

TEST(ImmediateFunction, PiWithAFunctionArmedLeavesLabelAndFlags) {
    ScriptSession session;
    Play(session, "Sine Pi");
    EXPECT_EQ(StateOf(session), (State{.display = "3.1415926535897932", .label = "sin", .flags = "StartNew HasPoint"}));
}

TEST(EnterRandom, DrawsFifteenDigitsBelowOneAndShowsItsMarker) {
    ScriptSession session(42);
    session.host.clock = 1700000000;  // every press in the same second
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        Play(session, "Random");
        const std::string text = session.calculator.Display();
        const double r = NumberFromTextStrict(text);
        EXPECT_GE(r, 0.0) << text;
        EXPECT_LT(r, 1.0) << text;
        EXPECT_EQ(TextFromNumber(r), text);  // no more than 15 significant digits
        drawn.insert(text);
    }
    EXPECT_EQ(drawn.size(), 200u);
    EXPECT_EQ(StateOf(session).label, "RAN#");
    EXPECT_EQ(StateOf(session).font, "Terminal 14");
    EXPECT_EQ(session.host.pendingEventRounds, 1);  // later presses keep the marker
}

TEST(EnterRandom, IsTheOperandOfThePendingOperator) {
    ScriptSession session;
    session.host.clock = 0;
    Play(session, "Digit2 Add Random");
    const double r = NumberFromTextStrict(session.calculator.Display());
    EXPECT_EQ(StateOf(session).flags, "StartNew");
    Play(session, "Equals");
    EXPECT_EQ(session.calculator.Display(), TextFromNumber(2 + r));
}

TEST(EnterRandom, ReplacesThePiMarkerInTheTerminalFont) {
    ScriptSession session;
    Play(session, "Pi Random");
    EXPECT_EQ(StateOf(session).label, "RAN#");
    EXPECT_EQ(StateOf(session).font, "Terminal 14");
}

TEST(EnterRandom, KeepsAnArmedFunction) {
    ScriptSession session;
    Play(session, "Log Random");
    EXPECT_EQ(session.calculator.Label().text, "log");
    EXPECT_TRUE(session.calculator.StartNew());
}

TEST(EnterRandom, TheSeedFollowsTheClocksSeconds) {
    auto firstDraw = [](std::int64_t clock) {
        ScriptSession session(5);
        session.host.clock = clock;
        Play(session, "Random");
        return session.calculator.Display();
    };
    EXPECT_EQ(firstDraw(60), firstDraw(120));  // both at second 00
    EXPECT_NE(firstDraw(60), firstDraw(61));
}

}  // namespace
}  // namespace quarnel::testing
