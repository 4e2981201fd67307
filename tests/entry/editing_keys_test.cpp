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
                     "C1 C2 CDot C0 C5",
                     "CBack CBack CBack CBack CBack CBack",
                     {"12.0", "12.", "12", "1", "0", "0"}},
        SequenceCase{"BackspaceNegative", "C1 C2 CSign", "CBack CBack", {"-1", "0"}},
        // A lone "-" is no number: the display shows 0 instead.
        SequenceCase{"BackspaceNegativeFraction", "C0 CDot C5 CSign", "CBack CBack CBack", {"-0.", "-0", "0"}},
        SequenceCase{"BackspaceEmptiesTheField",
                     "C2 CDot C5 CExponent CSign C1 C2 C3",
                     "CBack CBack CBack CBack",
                     {"2.5E-012", "2.5E-001", "2.5E-000", "2.5"}},
        SequenceCase{"BackspaceFieldWithZeroInside",
                     "C2 CDot C5 CExponent C2 C0",
                     "CBack CBack CBack",
                     {"2.5E+002", "2.5E+000", "2.5"}},
        SequenceCase{"BackspaceFieldShiftsRight", "C2 CDot C5 CExponent C1 C0 C5", "CBack", {"2.5E+010"}},
        SequenceCase{"BackspaceOnZero", "", "CBack", {"0"}},
        SequenceCase{"BackspaceOnResult", "C1 C2 CAdd C3 CEqual", "CBack", {"15"}},
        SequenceCase{"BackspaceAfterEqualWhileTyping", "C1 CEqual C4 C5", "CBack", {"45"}},
        SequenceCase{"BackspaceAfterOperatorWhileTyping", "C1 CEqual CAdd C6 C7", "CBack", {"6"}},
        SequenceCase{"SignTwice", "C1 C2 CDot C5", "CSign CSign", {"-12.5", "12.5"}},
        SequenceCase{"SignDropsTrailingPoint", "C1 C2 CDot", "CSign", {"-12"}},
        SequenceCase{"SignDropsTrailingZeros", "C1 C2 CDot C5 C0", "CSign", {"-12.5"}},
        SequenceCase{"SignOfZeroIsZero", "CDot", "CSign", {"0"}},
        SequenceCase{"SignOfExponent", "C2 CDot C5 CExponent C1 C2", "CSign CSign", {"2.5E-012", "2.5E+012"}},
        SequenceCase{"SignOfResult", "C2 CAdd C3 CEqual", "CSign", {"-5"}},
        SequenceCase{"SignOfExponentResult", "C1 CExponent C2 C0 CEqual", "CSign", {"1E-20"}},
        SequenceCase{"SignOfTinyExponentResult", "CAntiLog C3 C0 C0 CSign CEqual", "CSign", {"1E+300"}},
        // Found by the fuzzer: E+319 would read as infinity.
        SequenceCase{"SignRefusedWhereTheExponentWouldOverflow",
                     "CAntiLog C3 C1 C8 CSign CEqual",
                     "CSign CFactorial",
                     {"9.999987484956E-319", "- E -"}},
        // A typed tiny number keeps its decimal form when negated.
        SequenceCase{"SignOfTinyTypedNumber", "C0 CDot C0 C0 C0 C0 C1", "CSign C5", {"-0.00001", "-0.000015"}},
        SequenceCase{"ExponentOpensField", "C1 C2", "CExponent", {"12E+000"}},
        SequenceCase{"ExponentRefusedOnZero", "C0 CDot C0", "CExponent", {"0.0"}},
        SequenceCase{"ExponentRefusedTwice", "C2 CDot C5 CExponent C1 C2", "CExponent", {"2.5E+012"}},
        SequenceCase{"ExponentOnFullDisplay",
                     "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5",
                     "CExponent C1",
                     {"123456789012345E+000", "123456789012345E+001"}},
        SequenceCase{
            "ExponentFieldCeilingThroughEntry", "C9 CExponent C2 C9 C3", "C0 CBack C4", {"9E+293", "9E+029", "9E+029"}},
        SequenceCase{"ExponentRefusedAfterEqualWhileTyping", "C2 CEqual C3", "CExponent", {"3"}},
        SequenceCase{"ExponentRefusedOnResult", "C2 CAdd C3 CAdd", "CExponent", {"5"}},
        SequenceCase{"ExponentOnResultWithFunctionArmed", "C1 C2 CEqual CLog", "CExponent C7", {"12E+000", "7"}},
        SequenceCase{"ExponentRefusedOnPi", "CPi", "CExponent", {"3.1415926535897932"}},
        SequenceCase{"ExponentOnPiUnderFunctionFillsTheDisplay", "CSine CPi", "CExponent", {"3.1415926535897932E+000"}},
        // Found by the fuzzer: the field would push a long result past 23 characters.
        SequenceCase{"ExponentRefusedWhereTheResultWouldOutgrowTheDisplay",
                     "C5 CDivide C9 C0 C0 CEqual CAbsolute",
                     "CExponent",
                     {"0.00555555555555556"}},
        SequenceCase{"ClearDoesNothingOnAResult", "C2 CAdd", "CClear", {"2"}},
        SequenceCase{"ClearTheEntry", "C2 CAdd C3 C4", "CClear", {"0"}},
        SequenceCase{"ClearThePiConstant", "CPi", "CClear", {"0"}}),
    SequenceName);

TEST(EditingKeys, ClearKeepsAnArmedFunctionAndDropsAMarker) {
    ExpectDisplayAndLabel({"", "CLog C5 CClear", "0", "log"});
    ExpectDisplayAndLabel({"", "CPi CClear", "0", ""});
    ExpectDisplayAndLabel({"", "C2 CAdd CClear", "2", "+"});
    ExpectDisplayAndLabel({"", "CRandom CClear", "0", ""});
}

TEST(EditingKeys, ResultKeepsStartNewUnderSignAndExponent) {
    ScriptSession session;
    Play(session, "C1 C2 CEqual CLog CExponent");
    EXPECT_TRUE(StateOf(session).Has("StartNew"));
    Play(session, "CSign");
    EXPECT_EQ(session.calculator.Display(), "12E-000");
    EXPECT_TRUE(session.calculator.StartNew);
    EXPECT_EQ(StateOf(session).label, "log");
}

TEST(EditingKeys, SignClearsAMarkerButKeepsAFunction) {
    ExpectDisplayAndLabel({"", "CPi CSign", "-3.14159265358979", ""});
    ExpectDisplayAndLabel({"", "CSine C3 CSign", "-3", "sin"});
}

}  // namespace
}  // namespace quarnel::testing
