// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "entry/sequence_case.h"

namespace quarnel::testing {
namespace {

class DigitEntry : public ::testing::TestWithParam<SequenceCase> {};
TEST_P(DigitEntry, BuildsTheDisplayKeyByKey) { ExpectDisplays(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DigitEntry,
    ::testing::Values(
        SequenceCase{"DigitsAndPoint", "", "C1 C2 CDot C0 C5", {"1", "12", "12.", "12.0", "12.05"}},
        SequenceCase{"PointOnAResult", "C4 C2 CEqual", "CDot C5", {"0.", "0.5"}},
        SequenceCase{"ZerosWithoutPointCollapse", "", "C0 C0", {"0", "0"}},
        SequenceCase{"ZerosBehindPointStay", "C1 CDot", "C0 C0 C5 C0", {"1.0", "1.00", "1.005", "1.0050"}},
        SequenceCase{"DigitAfterNegative", "C5 CSign", "C3", {"-53"}},
        SequenceCase{"FullDisplayRefuses",
                     "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5",
                     "C6 CDot",
                     {"123456789012345", "123456789012345"}},
        SequenceCase{"FractionFillsThenRefuses",
                     "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4",
                     "C5 C6",
                     {"0.123456789012345", "0.123456789012345"}},
        SequenceCase{"SecondPointRefused", "C1 C2 CDot C5", "CDot", {"12.5"}},
        SequenceCase{"ExponentFieldShiftsLeft",
                     "C2 CDot C5 CExponent",
                     "C1 C2 C3 C4 C5",
                     {"2.5E+001", "2.5E+012", "2.5E+123", "2.5E+234", "2.5E+234"}},
        SequenceCase{"ExponentCeilingIs293",
                     "C2 CDot C5 CExponent CSign",
                     "C0 C2 C9 C4 C3",
                     {"2.5E-000", "2.5E-002", "2.5E-029", "2.5E-029", "2.5E-293"}},
        SequenceCase{"FieldOfThirtyRefusesEveryDigit", "C1 CExponent C3 C0", "C0 C9", {"1E+030", "1E+030"}},
        SequenceCase{"PointRefusedInExponent", "C2 CDot C5 CExponent C1 C2", "CDot", {"2.5E+012"}},
        SequenceCase{"DigitReplacesExponentResult", "C1 CExponent C2 C0 CEqual", "C7", {"7"}},
        SequenceCase{"DigitReplacesAFullResult", "C1 CDivide C3 CEqual", "C7", {"7"}},
        SequenceCase{"PointReplacesExponentResult", "C1 CExponent C2 C0 CEqual", "CDot", {"0."}},
        SequenceCase{"DigitAfterOperatorStartsNew", "C4 CAdd", "C7 C8", {"7", "78"}},
        // A typed number never turns into exponent form.
        SequenceCase{"TinyTypedNumberStaysDecimal", "C0 CDot C0 C0 C0 C0", "C1 C5", {"0.00001", "0.000015"}},
        SequenceCase{"TinyTypedNumberFillsUp",
                     "C0 CDot C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0",
                     "C1 C0 C0",
                     {"0.00000000000001", "0.000000000000010", "0.000000000000010"}}),
    SequenceName);

TEST(DigitEntry, FullDisplayIgnoresDigitsAndKeepsTheLabel) {
    // 1/π fills the display and keeps the π marker in the label.
    ScriptSession session;
    Play(session, "CPi COneDivide");
    const std::string before = session.StateLine();
    ASSERT_EQ(ParseState(before).flags, "StartNew HasPoint DisplayFull");
    Play(session, "C7 CDot C0");
    EXPECT_EQ(session.StateLine(), before);
}

TEST(DigitEntry, ClearsANonFunctionLabelButKeepsAnArmedFunction) {
    ExpectDisplayAndLabel({"", "C2 CAdd C3", "3", ""});
    ExpectDisplayAndLabel({"", "CLog C3", "3", "log"});
    ExpectDisplayAndLabel({"", "CPi CDot", "0.", ""});
}

}  // namespace
}  // namespace quarnel::testing
