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
    ::testing::Values(
        ScriptCase{"Square", "C3 CSquare", "9", ""}, ScriptCase{"SquareOfNegative", "C3 CSign CSquare", "9", ""},
        ScriptCase{"SquareOverflows", "C1 CExponent C2 C0 C0 CSquare", "- E -", ""},
        ScriptCase{"Reciprocal", "C4 COneDivide", "0.25", ""},
        ScriptCase{"ReciprocalOfZero", "C0 COneDivide", "- E -", ""},
        ScriptCase{"ReciprocalOfThree", "C3 COneDivide", "0.333333333333333", ""},
        ScriptCase{"Factorial5", "C5 CFactorial", "120", ""}, ScriptCase{"Factorial0", "C0 CFactorial", "1", ""},
        ScriptCase{"Factorial1", "C1 CFactorial", "1", ""},
        ScriptCase{"Factorial17", "C1 C7 CFactorial", "355687428096000", ""},
        ScriptCase{"Factorial170", "C1 C7 C0 CFactorial", "7.25741561530799E+306", ""},
        ScriptCase{"Factorial171Overflows", "C1 C7 C1 CFactorial", "- E -", ""},
        ScriptCase{"FactorialTwice", "C3 CFactorial CFactorial", "720", ""},
        ScriptCase{"FactorialNotWhole", "C2 CDot C5 CFactorial", "- E -", ""},
        // Negative and tiny numbers have no factorial either.
        ScriptCase{"FactorialNegativeWhole", "C3 CSign CFactorial", "- E -", ""},
        ScriptCase{"FactorialTinyWrittenWithoutPoint", "C1 CExponent C5 CSign CEqual CFactorial", "- E -", ""},
        ScriptCase{"FactorialTinyWrittenWithPoint", "C2 CDot C5 CExponent C5 CSign CEqual CFactorial", "- E -", ""},
        ScriptCase{"FactorialHuge", "C1 CExponent C2 C0 CFactorial", "- E -", ""},
        ScriptCase{"SquareAfterOperator", "C2 CAdd CSquare", "4", ""},
        ScriptCase{"SquareAfterOperatorThenEqual", "C2 CAdd CSquare CEqual", "6", "="},
        ScriptCase{"SquareOfArmedArgumentKeepsFunction", "CLog C1 C0 CSquare", "100", "log"},
        ScriptCase{"Pi", "CPi", "3.1415926535897932", "p ="},
        ScriptCase{"PiTwice", "CPi CPi", "3.1415926535897932", "p ="},
        ScriptCase{"PiInAChain", "C2 CAdd CPi CEqual", "5.14159265358979", "="},
        ScriptCase{"PiKeepsAnArmedFunction", "CSine CPi", "3.1415926535897932", "sin"},
        ScriptCase{"PiReplacesTheRandomMarker", "CRandom CPi", "3.1415926535897932", "p ="},
        ScriptCase{"PiAfterBitwiseOperator", "C5 CAND CPi", "3.1415926535897932", "p ="}),
    CaseName);

TEST(ImmediateFunction, ReciprocalOfThreeLeavesTheDisplayFull) {
    ScriptSession session;
    Play(session, "C3 COneDivide");
    EXPECT_EQ(StateOf(session).flags, "StartNew HasPoint DisplayFull");
    Play(session, "C7");
    EXPECT_EQ(session.calculator.Display(), "0.333333333333333");
}

TEST(ImmediateFunction, FaultKeepsStartNewAndTheChain) {
    ScriptSession session;
    Play(session, "C2 CAdd C0 COneDivide");
    EXPECT_EQ(StateOf(session), (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "2"}));
}

TEST(ImmediateFunction, PiMarkerIsDrawnInSymbolBeforeTheDisplayChanges) {
    ScriptSession session;
    Play(session, "C2 CAdd CPi");
    EXPECT_EQ(StateOf(session), (State{.display = "3.1415926535897932",
                                       .label = "p =",
                                       .font = "Symbol 14",
                                       .flags = "StartNew",
                                       .accumulator = "2"}));
    EXPECT_EQ(session.host.pendingEventRounds, 1);
    // An error entered under the marker keeps the Symbol font.
    Play(session, "CFactorial");
    EXPECT_EQ(StateOf(session).label, "");
    EXPECT_EQ(StateOf(session).font, "Symbol 14");
}

TEST(ImmediateFunction, PiWithAFunctionArmedLeavesLabelAndFlags) {
    ScriptSession session;
    Play(session, "CSine CPi");
    EXPECT_EQ(StateOf(session), (State{.display = "3.1415926535897932", .label = "sin", .flags = "StartNew HasPoint"}));
}

TEST(EnterRandom, DrawsFifteenDigitsBelowOneAndShowsItsMarker) {
    ScriptSession session(42);
    session.host.clock = 1700000000;  // every press in the same second
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        Play(session, "CRandom");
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
    Play(session, "C2 CAdd CRandom");
    const double r = NumberFromTextStrict(session.calculator.Display());
    EXPECT_EQ(StateOf(session).flags, "StartNew");
    Play(session, "CEqual");
    EXPECT_EQ(session.calculator.Display(), TextFromNumber(2 + r));
}

TEST(EnterRandom, ReplacesThePiMarkerInTheTerminalFont) {
    ScriptSession session;
    Play(session, "CPi CRandom");
    EXPECT_EQ(StateOf(session).label, "RAN#");
    EXPECT_EQ(StateOf(session).font, "Terminal 14");
}

TEST(EnterRandom, KeepsAnArmedFunction) {
    ScriptSession session;
    Play(session, "CLog CRandom");
    EXPECT_EQ(session.calculator.Label().text, "log");
    EXPECT_TRUE(session.calculator.StartNew);
}

TEST(EnterRandom, TheSeedFollowsTheClocksSeconds) {
    auto firstDraw = [](std::int64_t clock) {
        ScriptSession session(5);
        session.host.clock = clock;
        Play(session, "CRandom");
        return session.calculator.Display();
    };
    EXPECT_EQ(firstDraw(60), firstDraw(120));  // both at second 00
    EXPECT_NE(firstDraw(60), firstDraw(61));
}

}  // namespace
}  // namespace quarnel::testing
