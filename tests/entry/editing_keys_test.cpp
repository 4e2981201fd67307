// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "entry/sequence_case.h"

namespace quarnel::testing {
namespace {

class EditingKeys : public ::testing::TestWithParam<SequenceCase> {};
TEST_P(EditingKeys, ChangeTheDisplayPressByPress) { ExpectDisplays(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EditingKeys,
    ::testing::Values(
        SequenceCase{"BackspaceToZero",
                     "Digit1 Digit2 Point Digit0 Digit5",
                     "Backspace Backspace Backspace Backspace Backspace Backspace",
                     {"12.0", "12.", "12", "1", "0", "0"}},
        SequenceCase{"BackspaceNegative", "Digit1 Digit2 ChangeSign", "Backspace Backspace", {"-1", "0"}},
        // A lone "-" is no number: the display shows 0 instead.
        SequenceCase{"BackspaceNegativeFraction",
                     "Digit0 Point Digit5 ChangeSign",
                     "Backspace Backspace Backspace",
                     {"-0.", "-0", "0"}},
        SequenceCase{"BackspaceEmptiesTheField",
                     "Digit2 Point Digit5 Exponent ChangeSign Digit1 Digit2 Digit3",
                     "Backspace Backspace Backspace Backspace",
                     {"2.5E-012", "2.5E-001", "2.5E-000", "2.5"}},
        SequenceCase{"BackspaceFieldWithZeroInside",
                     "Digit2 Point Digit5 Exponent Digit2 Digit0",
                     "Backspace Backspace Backspace",
                     {"2.5E+002", "2.5E+000", "2.5"}},
        SequenceCase{"BackspaceFieldShiftsRight",
                     "Digit2 Point Digit5 Exponent Digit1 Digit0 Digit5",
                     "Backspace",
                     {"2.5E+010"}},
        SequenceCase{"BackspaceOnZero", "", "Backspace", {"0"}},
        SequenceCase{"BackspaceOnResult", "Digit1 Digit2 Add Digit3 Equals", "Backspace", {"15"}},
        SequenceCase{"BackspaceAfterEqualWhileTyping", "Digit1 Equals Digit4 Digit5", "Backspace", {"45"}},
        SequenceCase{"BackspaceAfterOperatorWhileTyping", "Digit1 Equals Add Digit6 Digit7", "Backspace", {"6"}},
        SequenceCase{"SignTwice", "Digit1 Digit2 Point Digit5", "ChangeSign ChangeSign", {"-12.5", "12.5"}},
        SequenceCase{"SignDropsTrailingPoint", "Digit1 Digit2 Point", "ChangeSign", {"-12"}},
        SequenceCase{"SignDropsTrailingZeros", "Digit1 Digit2 Point Digit5 Digit0", "ChangeSign", {"-12.5"}},
        SequenceCase{"SignOfZeroIsZero", "Point", "ChangeSign", {"0"}},
        SequenceCase{"SignOfExponent",
                     "Digit2 Point Digit5 Exponent Digit1 Digit2",
                     "ChangeSign ChangeSign",
                     {"2.5E-012", "2.5E+012"}},
        SequenceCase{"SignOfResult", "Digit2 Add Digit3 Equals", "ChangeSign", {"-5"}},
        SequenceCase{"SignOfExponentResult", "Digit1 Exponent Digit2 Digit0 Equals", "ChangeSign", {"1E-20"}},
        SequenceCase{
            "SignOfTinyExponentResult", "PowerOfTen Digit3 Digit0 Digit0 ChangeSign Equals", "ChangeSign", {"1E+300"}},
        // Found by the fuzzer: E+319 would read as infinity.
        SequenceCase{"SignRefusedWhereTheExponentWouldOverflow",
                     "PowerOfTen Digit3 Digit1 Digit8 ChangeSign Equals",
                     "ChangeSign Factorial",
                     {"9.999987484956E-319", "- E -"}},
        // A typed tiny number keeps its decimal form when negated.
        SequenceCase{"SignOfTinyTypedNumber",
                     "Digit0 Point Digit0 Digit0 Digit0 Digit0 Digit1",
                     "ChangeSign Digit5",
                     {"-0.00001", "-0.000015"}},
        SequenceCase{"ExponentOpensField", "Digit1 Digit2", "Exponent", {"12E+000"}},
        SequenceCase{"ExponentRefusedOnZero", "Digit0 Point Digit0", "Exponent", {"0.0"}},
        SequenceCase{"ExponentRefusedTwice", "Digit2 Point Digit5 Exponent Digit1 Digit2", "Exponent", {"2.5E+012"}},
        SequenceCase{
            "ExponentOnFullDisplay",
            "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9 Digit0 Digit1 Digit2 Digit3 Digit4 Digit5",
            "Exponent Digit1",
            {"123456789012345E+000", "123456789012345E+001"}},
        SequenceCase{"ExponentFieldCeilingThroughEntry",
                     "Digit9 Exponent Digit2 Digit9 Digit3",
                     "Digit0 Backspace Digit4",
                     {"9E+293", "9E+029", "9E+029"}},
        SequenceCase{"ExponentRefusedAfterEqualWhileTyping", "Digit2 Equals Digit3", "Exponent", {"3"}},
        SequenceCase{"ExponentRefusedOnResult", "Digit2 Add Digit3 Add", "Exponent", {"5"}},
        SequenceCase{
            "ExponentOnResultWithFunctionArmed", "Digit1 Digit2 Equals Log", "Exponent Digit7", {"12E+000", "7"}},
        SequenceCase{"ExponentRefusedOnPi", "Pi", "Exponent", {"3.1415926535897932"}},
        SequenceCase{"ExponentOnPiUnderFunctionFillsTheDisplay", "Sine Pi", "Exponent", {"3.1415926535897932E+000"}},
        // Found by the fuzzer: the field would push a long result past 23 characters.
        SequenceCase{"ExponentRefusedWhereTheResultWouldOutgrowTheDisplay",
                     "Digit5 Divide Digit9 Digit0 Digit0 Equals Absolute",
                     "Exponent",
                     {"0.00555555555555556"}},
        SequenceCase{"ClearDoesNothingOnAResult", "Digit2 Add", "ClearEntry", {"2"}},
        SequenceCase{"ClearTheEntry", "Digit2 Add Digit3 Digit4", "ClearEntry", {"0"}},
        SequenceCase{"ClearThePiConstant", "Pi", "ClearEntry", {"0"}}),
    SequenceName);

TEST(EditingKeys, ClearKeepsAnArmedFunctionAndDropsAMarker) {
    ExpectDisplayAndLabel({"", "Log Digit5 ClearEntry", "0", "log"});
    ExpectDisplayAndLabel({"", "Pi ClearEntry", "0", ""});
    ExpectDisplayAndLabel({"", "Digit2 Add ClearEntry", "2", "+"});
    ExpectDisplayAndLabel({"", "Random ClearEntry", "0", ""});
}

TEST(EditingKeys, ResultKeepsStartNewUnderSignAndExponent) {
    ScriptSession session;
    Play(session, "Digit1 Digit2 Equals Log Exponent");
    EXPECT_TRUE(StateOf(session).Has("StartNew"));
    Play(session, "ChangeSign");
    EXPECT_EQ(session.calculator.Display(), "12E-000");
    EXPECT_TRUE(session.calculator.StartNew());
    EXPECT_EQ(StateOf(session).label, "log");
}

TEST(EditingKeys, SignClearsAMarkerButKeepsAFunction) {
    ExpectDisplayAndLabel({"", "Pi ChangeSign", "-3.14159265358979", ""});
    ExpectDisplayAndLabel({"", "Sine Digit3 ChangeSign", "-3", "sin"});
}

}  // namespace
}  // namespace quarnel::testing
