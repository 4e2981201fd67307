// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "play.h"

namespace quarnel::testing {
namespace {

// Tests the chain of two-operand operators, which keeps a running total (the accumulator) and one
// pending operator. An operator key applies the pending one to the total and the display, then
// becomes the pending one itself; pressed again before a number, it only replaces it. A new chain
// starts with 0 and "+", so the first number is added to zero. The table checks display and label,
// the tests after it the flags, the accumulator and the pending operator.
class OperatorChain : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(OperatorChain, ComputesLeftToRight) { ExpectDisplayAndLabel(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    KeySequences, OperatorChain,
    ::testing::Values(
        ScriptCase{"AddEquals", "type 2+3=", "5", "="}, ScriptCase{"NoPrecedence", "type 2+3*4=", "20", "="},
        ScriptCase{"FirstOperatorAddsToZero", "type 7*6=", "42", "="},
        ScriptCase{"OperatorShowsRunningResult", "type 2+3*", "5", "*"},
        ScriptCase{"RepeatedOperatorReplaces", "type 2+*3=", "6", "="},
        ScriptCase{"EqualTwiceComputesNothingMore", "type 2+3==", "5", "="},
        ScriptCase{"ChainGoesOnAfterEqual", "type 2+3=*4=", "20", "="}, ScriptCase{"Subtract", "type 2-5=", "-3", "="},
        ScriptCase{"Divide", "type 1/4=", "0.25", "="}, ScriptCase{"DivideShowsItsGlyph", "type 8/", "8", "\xC3\xB7"},
        ScriptCase{"PercentAfterMultiply", "type 200*5%", "10", ""},
        ScriptCase{"PercentOnFreshCalculator", "type 5%", "0.05", ""},
        ScriptCase{"PercentEndsTheChain", "type 200*5%3=", "3", "="},
        ScriptCase{"PercentAsPendingDropsOperand", "type 50+%3=", "50", "="},
        ScriptCase{"PercentRepeatedShowsInLabel", "type 50+%", "50", "%"}, ScriptCase{"And", "type 6&3=", "2", "="},
        ScriptCase{"Or", "type 6 Or type 3=", "7", "="}, ScriptCase{"Xor", "type 6 Xor type 3=", "5", "="},
        ScriptCase{"BitwiseRoundsTiesToEvenDown", "type 2.5 Or type 0=", "2", "="},
        ScriptCase{"BitwiseRoundsTiesToEvenUp", "type 3.5 Or type 0=", "4", "="},
        ScriptCase{"BitwiseOnNegative", "type 1 ChangeSign type &255=", "255", "="},
        ScriptCase{"BitwiseOperandOutOfRange", "type 3000000000 Or type 1=", "- E -", ""},
        ScriptCase{"BitwiseOperandAtRangeEdge", "type 2147483647 Or type 0=", "2147483647", "="},
        ScriptCase{"DivideByZero", "type 1/0=", "- E -", ""}, ScriptCase{"ZeroByZero", "type /0=", "- E -", ""},
        ScriptCase{"Overflow", "type 1e200*1e200=", "- E -", ""},
        // Its text would round up past the largest double and read back as infinity.
        ScriptCase{"ResultWhoseTextWouldNotReadBack", "type 179769313486231e293*10+55e292=", "- E -", ""},
        ScriptCase{"AcAfterError", "type 1/0= AllClear", "0", ""},
        ScriptCase{"ArmAfterOperatorResetsDisplay", "type 2+l", "0", "log"},
        ScriptCase{"ArmedFunctionThenAdds", "type 2+l100=", "4", "="},
        ScriptCase{"ArmAfterEqualKeepsResult", "type 5=s", "5", "sin"},
        ScriptCase{"ArmAfterEqualAppliesToResult", "type 5=s=", "0.0871557427476582", "="},
        ScriptCase{"ArmAfterNegatedResultKeepsIt", "type 30= ChangeSign type s=", "-0.5", "="},
        ScriptCase{"ArmAfterNumberTypedSinceEqualResets", "type 5=3s", "0", "sin"},
        ScriptCase{"PowerAfterNumberTypedSinceEqual", "type 4+5=2^3=", "8", "="},
        ScriptCase{"SineAfterNumberTypedSinceEqual", "type 4+5=2s30=", "0.5", "="},
        ScriptCase{"PowerOnFreshCalculator", "type 2^3=", "8", "="},
        ScriptCase{"ArmAfterPiKeepsPi", "type ps", "3.1415926535897932", "sin"},
        ScriptCase{"ArmTwiceResetsAgain", "type l7l", "0", "log"},
        ScriptCase{"EqualWithNothingTyped", "type s=", "0", "="},
        ScriptCase{"RepeatedOperatorAfterEqual", "type 2=+-1=", "1", "="}),
    CaseName);

TEST(OperatorChain, KeepsStartNewAndAwaitingOperandAsTheChainMoves) {
    ScriptSession session;
    Play(session, "type 2+3=");
    EXPECT_EQ(StateOf(session),
              (State{.display = "5", .label = "=", .flags = "StartNew", .accumulator = "5", .pending = "="}));
    // The pending "=" computes nothing, so Add keeps the 5 and only takes its place;
    // AwaitingOperand then lets a further operator replace the "+".
    Play(session, "Add");
    EXPECT_EQ(StateOf(session),
              (State{.display = "5", .label = "+", .flags = "StartNew AwaitingOperand", .accumulator = "5"}));
}

TEST(OperatorChain, AFaultKeepsTheAccumulatorAndThePendingOperator) {
    ScriptSession session;
    // Xor first completes the addition, which has no range limit at 32 bits, and then becomes
    // pending. Its own range check comes only with the equals, so the fault finds 3000000000 in
    // the accumulator.
    Play(session, "type 3000000000+0 Xor type 1=");
    EXPECT_EQ(
        StateOf(session),
        (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "3000000000", .pending = "XOR"}));
}

TEST(OperatorChain, RandomArgumentIsKeptWhenArming) {
    ScriptSession session;
    session.host.clock = 0;
    Play(session, "Random");
    const std::string random = session.calculator.Display();
    // Arming a function resets a typed number to 0, but a drawn number is kept as the argument,
    // like pi or a result.
    Play(session, "Sine");
    EXPECT_EQ(session.calculator.Display(), random);
    EXPECT_EQ(session.calculator.Label().text, "sin");
}

}  // namespace
}  // namespace quarnel::testing
