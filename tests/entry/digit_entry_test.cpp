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
        SequenceCase{"DigitsAndPoint", "", "Digit1 Digit2 Point Digit0 Digit5", {"1", "12", "12.", "12.0", "12.05"}},
        SequenceCase{"PointOnAResult", "Digit4 Digit2 Equals", "Point Digit5", {"0.", "0.5"}},
        SequenceCase{"ZerosWithoutPointCollapse", "", "Digit0 Digit0", {"0", "0"}},
        SequenceCase{
            "ZerosBehindPointStay", "Digit1 Point", "Digit0 Digit0 Digit5 Digit0", {"1.0", "1.00", "1.005", "1.0050"}},
        SequenceCase{"DigitAfterNegative", "Digit5 ChangeSign", "Digit3", {"-53"}},
        SequenceCase{
            "FullDisplayRefuses",
            "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9 Digit0 Digit1 Digit2 Digit3 Digit4 Digit5",
            "Digit6 Point",
            {"123456789012345", "123456789012345"}},
        SequenceCase{"FractionFillsThenRefuses",
                     "Digit0 Point Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9 Digit0 Digit1 Digit2 "
                     "Digit3 Digit4",
                     "Digit5 Digit6",
                     {"0.123456789012345", "0.123456789012345"}},
        SequenceCase{"SecondPointRefused", "Digit1 Digit2 Point Digit5", "Point", {"12.5"}},
        SequenceCase{"ExponentFieldShiftsLeft",
                     "Digit2 Point Digit5 Exponent",
                     "Digit1 Digit2 Digit3 Digit4 Digit5",
                     {"2.5E+001", "2.5E+012", "2.5E+123", "2.5E+234", "2.5E+234"}},
        SequenceCase{"ExponentCeilingIs293",
                     "Digit2 Point Digit5 Exponent ChangeSign",
                     "Digit0 Digit2 Digit9 Digit4 Digit3",
                     {"2.5E-000", "2.5E-002", "2.5E-029", "2.5E-029", "2.5E-293"}},
        SequenceCase{
            "FieldOfThirtyRefusesEveryDigit", "Digit1 Exponent Digit3 Digit0", "Digit0 Digit9", {"1E+030", "1E+030"}},
        SequenceCase{"PointRefusedInExponent", "Digit2 Point Digit5 Exponent Digit1 Digit2", "Point", {"2.5E+012"}},
        SequenceCase{"DigitReplacesExponentResult", "Digit1 Exponent Digit2 Digit0 Equals", "Digit7", {"7"}},
        SequenceCase{"DigitReplacesAFullResult", "Digit1 Divide Digit3 Equals", "Digit7", {"7"}},
        SequenceCase{"PointReplacesExponentResult", "Digit1 Exponent Digit2 Digit0 Equals", "Point", {"0."}},
        SequenceCase{"DigitAfterOperatorStartsNew", "Digit4 Add", "Digit7 Digit8", {"7", "78"}},
        // A typed number never turns into exponent form.
        SequenceCase{"TinyTypedNumberStaysDecimal",
                     "Digit0 Point Digit0 Digit0 Digit0 Digit0",
                     "Digit1 Digit5",
                     {"0.00001", "0.000015"}},
        SequenceCase{
            "TinyTypedNumberFillsUp",
            "Digit0 Point Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0",
            "Digit1 Digit0 Digit0",
            {"0.00000000000001", "0.000000000000010", "0.000000000000010"}}),
    SequenceName);

TEST(DigitEntry, FullDisplayIgnoresDigitsAndKeepsTheLabel) {
    // 1/π fills the display and keeps the π marker in the label.
    ScriptSession session;
    Play(session, "Pi Reciprocal");
    const std::string before = session.StateLine();
    ASSERT_EQ(ParseState(before).flags, "StartNew HasPoint DisplayFull");
    Play(session, "Digit7 Point Digit0");
    EXPECT_EQ(session.StateLine(), before);
}

TEST(DigitEntry, ClearsANonFunctionLabelButKeepsAnArmedFunction) {
    ExpectDisplayAndLabel({"", "Digit2 Add Digit3", "3", ""});
    ExpectDisplayAndLabel({"", "Log Digit3", "3", "log"});
    ExpectDisplayAndLabel({"", "Pi Point", "0.", ""});
}

}  // namespace
}  // namespace quarnel::testing
