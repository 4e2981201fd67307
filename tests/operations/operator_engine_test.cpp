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
        ScriptCase{"AddEquals", "C2 CAdd C3 CEqual", "5", "="},
        ScriptCase{"NoPrecedence", "C2 CAdd C3 CMultiply C4 CEqual", "20", "="},
        ScriptCase{"FirstOperatorAddsToZero", "C7 CMultiply C6 CEqual", "42", "="},
        ScriptCase{"OperatorShowsRunningResult", "C2 CAdd C3 CMultiply", "5", "*"},
        ScriptCase{"RepeatedOperatorReplaces", "C2 CAdd CMultiply C3 CEqual", "6", "="},
        ScriptCase{"EqualTwiceComputesNothingMore", "C2 CAdd C3 CEqual CEqual", "5", "="},
        ScriptCase{"ChainGoesOnAfterEqual", "C2 CAdd C3 CEqual CMultiply C4 CEqual", "20", "="},
        ScriptCase{"Subtract", "C2 CSubstract C5 CEqual", "-3", "="},
        ScriptCase{"Divide", "C1 CDivide C4 CEqual", "0.25", "="},
        ScriptCase{"DivideShowsItsGlyph", "C8 CDivide", "8", "\xC3\xB7"},
        ScriptCase{"PercentAfterMultiply", "C2 C0 C0 CMultiply C5 CPercentage", "10", ""},
        ScriptCase{"PercentOnFreshCalculator", "C5 CPercentage", "0.05", ""},
        ScriptCase{"PercentEndsTheChain", "C2 C0 C0 CMultiply C5 CPercentage C3 CEqual", "3", "="},
        ScriptCase{"PercentAsPendingDropsOperand", "C5 C0 CAdd CPercentage C3 CEqual", "50", "="},
        ScriptCase{"PercentRepeatedShowsInLabel", "C5 C0 CAdd CPercentage", "50", "%"},
        ScriptCase{"And", "C6 CAND C3 CEqual", "2", "="}, ScriptCase{"Or", "C6 COR C3 CEqual", "7", "="},
        ScriptCase{"Xor", "C6 CXOR C3 CEqual", "5", "="},
        ScriptCase{"BitwiseRoundsTiesToEvenDown", "C2 CDot C5 COR C0 CEqual", "2", "="},
        ScriptCase{"BitwiseRoundsTiesToEvenUp", "C3 CDot C5 COR C0 CEqual", "4", "="},
        ScriptCase{"BitwiseOnNegative", "C1 CSign CAND C2 C5 C5 CEqual", "255", "="},
        ScriptCase{"BitwiseOperandOutOfRange", "C3 C0 C0 C0 C0 C0 C0 C0 C0 C0 COR C1 CEqual", "- E -", ""},
        ScriptCase{"BitwiseOperandAtRangeEdge", "C2 C1 C4 C7 C4 C8 C3 C6 C4 C7 COR C0 CEqual", "2147483647", "="},
        ScriptCase{"DivideByZero", "C1 CDivide C0 CEqual", "- E -", ""},
        ScriptCase{"ZeroByZero", "CDivide C0 CEqual", "- E -", ""},
        ScriptCase{"Overflow", "C1 CExponent C2 C0 C0 CMultiply C1 CExponent C2 C0 C0 CEqual", "- E -", ""},
        // Its text would round up past the largest double and read back as infinity.
        ScriptCase{"ResultWhoseTextWouldNotReadBack",
                   "C1 C7 C9 C7 C6 C9 C3 C1 C3 C4 C8 C6 C2 C3 C1 CExponent C2 C9 C3 CMultiply C1 C0 CAdd "
                   "C5 C5 CExponent C2 C9 C2 CEqual",
                   "- E -", ""},
        ScriptCase{"AcAfterError", "C1 CDivide C0 CEqual CClearAll", "0", ""},
        ScriptCase{"ArmAfterOperatorResetsDisplay", "C2 CAdd CLog", "0", "log"},
        ScriptCase{"ArmedFunctionThenAdds", "C2 CAdd CLog C1 C0 C0 CEqual", "4", "="},
        ScriptCase{"ArmAfterEqualKeepsResult", "C5 CEqual CSine", "5", "sin"},
        ScriptCase{"ArmAfterEqualAppliesToResult", "C5 CEqual CSine CEqual", "0.0871557427476582", "="},
        ScriptCase{"ArmAfterNegatedResultKeepsIt", "C3 C0 CEqual CSign CSine CEqual", "-0.5", "="},
        ScriptCase{"ArmAfterNumberTypedSinceEqualResets", "C5 CEqual C3 CSine", "0", "sin"},
        ScriptCase{"PowerAfterNumberTypedSinceEqual", "C4 CAdd C5 CEqual C2 CPower C3 CEqual", "8", "="},
        ScriptCase{"SineAfterNumberTypedSinceEqual", "C4 CAdd C5 CEqual C2 CSine C3 C0 CEqual", "0.5", "="},
        ScriptCase{"PowerOnFreshCalculator", "C2 CPower C3 CEqual", "8", "="},
        ScriptCase{"ArmAfterPiKeepsPi", "CPi CSine", "3.1415926535897932", "sin"},
        ScriptCase{"ArmTwiceResetsAgain", "CLog C7 CLog", "0", "log"},
        ScriptCase{"EqualWithNothingTyped", "CSine CEqual", "0", "="},
        ScriptCase{"RepeatedOperatorAfterEqual", "C2 CEqual CAdd CSubstract C1 CEqual", "1", "="}),
    CaseName);

TEST(OperatorChain, KeepsStartNewAndAwaitingOperandAsTheChainMoves) {
    ScriptSession session;
    Play(session, "C2 CAdd C3 CEqual");
    EXPECT_EQ(StateOf(session),
              (State{.display = "5", .label = "=", .flags = "StartNew", .accumulator = "5", .pending = "="}));
    Play(session, "CAdd");
    EXPECT_EQ(StateOf(session),
              (State{.display = "5", .label = "+", .flags = "StartNew AwaitingOperand", .accumulator = "5"}));
}

TEST(OperatorChain, AFaultKeepsTheAccumulatorAndThePendingOperator) {
    ScriptSession session;
    Play(session, "C3 C0 C0 C0 C0 C0 C0 C0 C0 C0 CAdd C0 CXOR C1 CEqual");
    EXPECT_EQ(
        StateOf(session),
        (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "3000000000", .pending = "XOR"}));
}

TEST(OperatorChain, RandomArgumentIsKeptWhenArming) {
    ScriptSession session;
    session.host.clock = 0;
    Play(session, "CRandom");
    const std::string random = session.calculator.Display();
    Play(session, "CSine");
    EXPECT_EQ(session.calculator.Display(), random);
    EXPECT_EQ(session.calculator.Label().text, "sin");
}

}  // namespace
}  // namespace quarnel::testing
