// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "play.h"

namespace quarnel::testing {
namespace {

class OperatorChain : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(OperatorChain, ComputesLeftToRight) { ExpectDisplayAndLabel(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    KeySequences, OperatorChain,
    ::testing::Values(
        ScriptCase{"AddEquals", "Digit2 Add Digit3 Equals", "5", "="},
        ScriptCase{"NoPrecedence", "Digit2 Add Digit3 Multiply Digit4 Equals", "20", "="},
        ScriptCase{"FirstOperatorAddsToZero", "Digit7 Multiply Digit6 Equals", "42", "="},
        ScriptCase{"OperatorShowsRunningResult", "Digit2 Add Digit3 Multiply", "5", "*"},
        ScriptCase{"RepeatedOperatorReplaces", "Digit2 Add Multiply Digit3 Equals", "6", "="},
        ScriptCase{"EqualTwiceComputesNothingMore", "Digit2 Add Digit3 Equals Equals", "5", "="},
        ScriptCase{"ChainGoesOnAfterEqual", "Digit2 Add Digit3 Equals Multiply Digit4 Equals", "20", "="},
        ScriptCase{"Subtract", "Digit2 Subtract Digit5 Equals", "-3", "="},
        ScriptCase{"Divide", "Digit1 Divide Digit4 Equals", "0.25", "="},
        ScriptCase{"DivideShowsItsGlyph", "Digit8 Divide", "8", "\xC3\xB7"},
        ScriptCase{"PercentAfterMultiply", "Digit2 Digit0 Digit0 Multiply Digit5 Percent", "10", ""},
        ScriptCase{"PercentOnFreshCalculator", "Digit5 Percent", "0.05", ""},
        ScriptCase{"PercentEndsTheChain", "Digit2 Digit0 Digit0 Multiply Digit5 Percent Digit3 Equals", "3", "="},
        ScriptCase{"PercentAsPendingDropsOperand", "Digit5 Digit0 Add Percent Digit3 Equals", "50", "="},
        ScriptCase{"PercentRepeatedShowsInLabel", "Digit5 Digit0 Add Percent", "50", "%"},
        ScriptCase{"And", "Digit6 And Digit3 Equals", "2", "="}, ScriptCase{"Or", "Digit6 Or Digit3 Equals", "7", "="},
        ScriptCase{"Xor", "Digit6 Xor Digit3 Equals", "5", "="},
        ScriptCase{"BitwiseRoundsTiesToEvenDown", "Digit2 Point Digit5 Or Digit0 Equals", "2", "="},
        ScriptCase{"BitwiseRoundsTiesToEvenUp", "Digit3 Point Digit5 Or Digit0 Equals", "4", "="},
        ScriptCase{"BitwiseOnNegative", "Digit1 ChangeSign And Digit2 Digit5 Digit5 Equals", "255", "="},
        ScriptCase{"BitwiseOperandOutOfRange",
                   "Digit3 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Or Digit1 Equals", "- E -",
                   ""},
        ScriptCase{"BitwiseOperandAtRangeEdge",
                   "Digit2 Digit1 Digit4 Digit7 Digit4 Digit8 Digit3 Digit6 Digit4 Digit7 Or Digit0 Equals",
                   "2147483647", "="},
        ScriptCase{"DivideByZero", "Digit1 Divide Digit0 Equals", "- E -", ""},
        ScriptCase{"ZeroByZero", "Divide Digit0 Equals", "- E -", ""},
        ScriptCase{"Overflow",
                   "Digit1 Exponent Digit2 Digit0 Digit0 Multiply Digit1 Exponent Digit2 Digit0 Digit0 Equals", "- E -",
                   ""},
        // Its text would round up past the largest double and read back as infinity.
        ScriptCase{"ResultWhoseTextWouldNotReadBack",
                   "Digit1 Digit7 Digit9 Digit7 Digit6 Digit9 Digit3 Digit1 Digit3 Digit4 Digit8 Digit6 Digit2 Digit3 "
                   "Digit1 Exponent Digit2 Digit9 Digit3 Multiply Digit1 Digit0 Add "
                   "Digit5 Digit5 Exponent Digit2 Digit9 Digit2 Equals",
                   "- E -", ""},
        ScriptCase{"AcAfterError", "Digit1 Divide Digit0 Equals AllClear", "0", ""},
        ScriptCase{"ArmAfterOperatorResetsDisplay", "Digit2 Add Log", "0", "log"},
        ScriptCase{"ArmedFunctionThenAdds", "Digit2 Add Log Digit1 Digit0 Digit0 Equals", "4", "="},
        ScriptCase{"ArmAfterEqualKeepsResult", "Digit5 Equals Sine", "5", "sin"},
        ScriptCase{"ArmAfterEqualAppliesToResult", "Digit5 Equals Sine Equals", "0.0871557427476582", "="},
        ScriptCase{"ArmAfterNegatedResultKeepsIt", "Digit3 Digit0 Equals ChangeSign Sine Equals", "-0.5", "="},
        ScriptCase{"ArmAfterNumberTypedSinceEqualResets", "Digit5 Equals Digit3 Sine", "0", "sin"},
        ScriptCase{"PowerAfterNumberTypedSinceEqual", "Digit4 Add Digit5 Equals Digit2 Power Digit3 Equals", "8", "="},
        ScriptCase{"SineAfterNumberTypedSinceEqual", "Digit4 Add Digit5 Equals Digit2 Sine Digit3 Digit0 Equals", "0.5",
                   "="},
        ScriptCase{"PowerOnFreshCalculator", "Digit2 Power Digit3 Equals", "8", "="},
        ScriptCase{"ArmAfterPiKeepsPi", "Pi Sine", "3.1415926535897932", "sin"},
        ScriptCase{"ArmTwiceResetsAgain", "Log Digit7 Log", "0", "log"},
        ScriptCase{"EqualWithNothingTyped", "Sine Equals", "0", "="},
        ScriptCase{"RepeatedOperatorAfterEqual", "Digit2 Equals Add Subtract Digit1 Equals", "1", "="}),
    CaseName);

TEST(OperatorChain, KeepsStartNewAndAwaitingOperandAsTheChainMoves) {
    ScriptSession session;
    Play(session, "Digit2 Add Digit3 Equals");
    EXPECT_EQ(StateOf(session),
              (State{.display = "5", .label = "=", .flags = "StartNew", .accumulator = "5", .pending = "="}));
    Play(session, "Add");
    EXPECT_EQ(StateOf(session),
              (State{.display = "5", .label = "+", .flags = "StartNew AwaitingOperand", .accumulator = "5"}));
}

TEST(OperatorChain, AFaultKeepsTheAccumulatorAndThePendingOperator) {
    ScriptSession session;
    Play(session, "Digit3 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Add Digit0 Xor Digit1 Equals");
    EXPECT_EQ(
        StateOf(session),
        (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "3000000000", .pending = "XOR"}));
}

TEST(OperatorChain, RandomArgumentIsKeptWhenArming) {
    ScriptSession session;
    session.host.clock = 0;
    Play(session, "Random");
    const std::string random = session.calculator.Display();
    Play(session, "Sine");
    EXPECT_EQ(session.calculator.Display(), random);
    EXPECT_EQ(session.calculator.Label().text, "sin");
}

}  // namespace
}  // namespace quarnel::testing
