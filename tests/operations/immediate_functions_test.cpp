// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "play.h"

namespace quarnel::testing {
namespace {

// Tests the keys that act at once, without waiting for an equals: square, reciprocal, factorial,
// and the entry of pi or a random number. The table compares only the display and the label at the
// end of a script. The plain tests read the driver's state line for flags, font and accumulator
// too. A random draw depends on the session's seed and on the host's clock, so tests that need a
// fixed draw set the clock before the key is played.
class ImmediateFunction : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(ImmediateFunction, ActsOnTheDisplayAtOnce) { ExpectDisplayAndLabel(GetParam()); }

// Square after `2+` works on the running 2 and makes 4 the operand, so the equals that follows
// gives 2 + 4 = 6. The factorial of 170 still fits in a double, that of 171 doesn't. A tiny number
// such as 1E-05 is shown without a decimal point, so a missing point alone doesn't prove a whole
// number.
INSTANTIATE_TEST_SUITE_P(
    KeySequences, ImmediateFunction,
    ::testing::Values(
        ScriptCase{"Square", "type 3 Square", "9", ""},
        ScriptCase{"SquareOfNegative", "type 3 ChangeSign Square", "9", ""},
        ScriptCase{"SquareOverflows", "type 1e200 Square", "- E -", ""},
        ScriptCase{"Reciprocal", "type 4o", "0.25", ""}, ScriptCase{"ReciprocalOfZero", "type 0o", "- E -", ""},
        ScriptCase{"ReciprocalOfThree", "type 3o", "0.333333333333333", ""},
        ScriptCase{"Factorial5", "type 5f", "120", ""}, ScriptCase{"Factorial0", "type 0f", "1", ""},
        ScriptCase{"Factorial1", "type 1f", "1", ""}, ScriptCase{"Factorial17", "type 17f", "355687428096000", ""},
        ScriptCase{"Factorial170", "type 170f", "7.25741561530799E+306", ""},
        ScriptCase{"Factorial171Overflows", "type 171f", "- E -", ""},
        ScriptCase{"FactorialTwice", "type 3ff", "720", ""}, ScriptCase{"FactorialNotWhole", "type 2.5f", "- E -", ""},
        // Negative and tiny numbers have no factorial either.
        ScriptCase{"FactorialNegativeWhole", "type 3 ChangeSign type f", "- E -", ""},
        ScriptCase{"FactorialTinyWrittenWithoutPoint", "type 1e5 ChangeSign type =f", "- E -", ""},
        ScriptCase{"FactorialTinyWrittenWithPoint", "type 2.5e5 ChangeSign type =f", "- E -", ""},
        ScriptCase{"FactorialHuge", "type 1e20f", "- E -", ""},
        ScriptCase{"SquareAfterOperator", "type 2+ Square", "4", ""},
        ScriptCase{"SquareAfterOperatorThenEqual", "type 2+ Square type =", "6", "="},
        ScriptCase{"SquareOfArmedArgumentKeepsFunction", "type l10 Square", "100", "log"},
        ScriptCase{"Pi", "Pi", "3.1415926535897932", "p ="},
        ScriptCase{"PiTwice", "type pp", "3.1415926535897932", "p ="},
        ScriptCase{"PiInAChain", "type 2+p=", "5.14159265358979", "="},
        ScriptCase{"PiKeepsAnArmedFunction", "type sp", "3.1415926535897932", "sin"},
        ScriptCase{"PiReplacesTheRandomMarker", "type #p", "3.1415926535897932", "p ="},
        ScriptCase{"PiAfterBitwiseOperator", "type 5&p", "3.1415926535897932", "p ="}),
    CaseName);

TEST(ImmediateFunction, ReciprocalOfThreeLeavesTheDisplayFull) {
    ScriptSession session;
    Play(session, "type 3o");
    EXPECT_EQ(StateOf(session).flags, "StartNew HasPoint DisplayFull");
    // DisplayFull wins over StartNew: the digit is refused, where StartNew alone would let the 7
    // replace the result.
    Play(session, "Digit7");
    EXPECT_EQ(session.calculator.Display(), "0.333333333333333");
}

TEST(ImmediateFunction, FaultKeepsStartNewAndTheChain) {
    ScriptSession session;
    Play(session, "type 2+0o");
    // Fields left out of a State are still compared, with their defaults: the pending "+" has to
    // survive the fault along with the accumulator's 2.
    EXPECT_EQ(StateOf(session), (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "2"}));
}

TEST(ImmediateFunction, PiMarkerIsDrawnInSymbolBeforeTheDisplayChanges) {
    ScriptSession session;
    Play(session, "type 2+p");
    // Pi entered without an armed function sets StartNew but not HasPoint, though its text has a
    // point; with a function armed HasPoint is set too, as the next test expects.
    EXPECT_EQ(StateOf(session), (State{.display = "3.1415926535897932",
                                       .label = "p =",
                                       .font = "Symbol 14",
                                       .flags = "StartNew",
                                       .accumulator = "2"}));
    EXPECT_EQ(session.host.pendingEventRounds, 1);
    // An error entered under the marker keeps the Symbol font.
    Play(session, "Factorial");
    // Pi isn't whole, so its factorial is an error, which empties the label but doesn't reset the
    // font.
    EXPECT_EQ(StateOf(session).label, "");
    EXPECT_EQ(StateOf(session).font, "Symbol 14");
}

TEST(ImmediateFunction, PiWithAFunctionArmedLeavesLabelAndFlags) {
    ScriptSession session;
    Play(session, "type sp");
    EXPECT_EQ(StateOf(session), (State{.display = "3.1415926535897932", .label = "sin", .flags = "StartNew HasPoint"}));
}

TEST(EnterRandom, DrawsFifteenDigitsBelowOneAndShowsItsMarker) {
    ScriptSession session(42);
    // With the clock held still, 200 different numbers need a generator that moves on between
    // presses; seeding from the second alone at each press would repeat one number.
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
    Play(session, "type 2+#");
    // The draw is read back from the display, so the expected sum needs no knowledge of the
    // generator.
    const double r = NumberFromTextStrict(session.calculator.Display());
    // AwaitingOperand has to be gone here, since the number counts as the operand and the equals
    // must add it.
    EXPECT_EQ(StateOf(session).flags, "StartNew");
    Play(session, "Equals");
    EXPECT_EQ(session.calculator.Display(), TextFromNumber(2 + r));
}

TEST(EnterRandom, ReplacesThePiMarkerInTheTerminalFont) {
    ScriptSession session;
    Play(session, "type p#");
    EXPECT_EQ(StateOf(session).label, "RAN#");
    // The pi marker had switched the label to the Symbol font, so the random marker has to set its
    // own font again.
    EXPECT_EQ(StateOf(session).font, "Terminal 14");
}

TEST(EnterRandom, KeepsAnArmedFunction) {
    ScriptSession session;
    Play(session, "type l#");
    EXPECT_EQ(session.calculator.Label().text, "log");
    EXPECT_TRUE(session.calculator.StartNew());
}

TEST(EnterRandom, TheSeedFollowsTheClocksSeconds) {
    // A new session with the same seed for each draw leaves the clock as the only difference: 60
    // and 120 are both 0 modulo 60, 61 is 1.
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
