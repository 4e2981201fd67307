// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "entry/sequence_case.h"

namespace quarnel::testing {
namespace {

// Checks how single keys build up the display. Each table row plays its setup keys, then its
// tested keys, and lists the display expected after each of the latter, so a refused key shows as
// a repeated text. The plain tests after the table add what the display alone can't show, the
// label and the rest of the state line.
class DigitEntry : public ::testing::TestWithParam<SequenceCase> {};
TEST_P(DigitEntry, BuildsTheDisplayKeyByKey) { ExpectDisplays(GetParam()); }

// The exponent field takes a digit by shifting left and dropping the first of its three, unless
// the result would pass 293: 123 and a 4 give 234, but a 5 would then give 345 and is refused.
// From 029 a 4 would give 294 and is refused, while a 3 gives 293. The mantissa holds 15 digits,
// not counting a lone zero before the point.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DigitEntry,
    ::testing::Values(
        SequenceCase{"DigitsAndPoint", "", "type 12.05", {"1", "12", "12.", "12.0", "12.05"}},
        SequenceCase{"PointOnAResult", "type 42=", "type .5", {"0.", "0.5"}},
        SequenceCase{"ZerosWithoutPointCollapse", "", "type 00", {"0", "0"}},
        SequenceCase{"ZerosBehindPointStay", "type 1.", "type 0050", {"1.0", "1.00", "1.005", "1.0050"}},
        SequenceCase{"DigitAfterNegative", "type 5 ChangeSign", "Digit3", {"-53"}},
        SequenceCase{"FullDisplayRefuses", "type 123456789012345", "type 6.", {"123456789012345", "123456789012345"}},
        SequenceCase{
            "FractionFillsThenRefuses", "type 0.12345678901234", "type 56", {"0.123456789012345", "0.123456789012345"}},
        SequenceCase{"SecondPointRefused", "type 12.5", "Point", {"12.5"}},
        SequenceCase{"ExponentFieldShiftsLeft",
                     "type 2.5e",
                     "type 12345",
                     {"2.5E+001", "2.5E+012", "2.5E+123", "2.5E+234", "2.5E+234"}},
        SequenceCase{"ExponentCeilingIs293",
                     "type 2.5e ChangeSign",
                     "type 02943",
                     {"2.5E-000", "2.5E-002", "2.5E-029", "2.5E-029", "2.5E-293"}},
        SequenceCase{"FieldOfThirtyRefusesEveryDigit", "type 1e30", "type 09", {"1E+030", "1E+030"}},
        SequenceCase{"PointRefusedInExponent", "type 2.5e12", "Point", {"2.5E+012"}},
        SequenceCase{"DigitReplacesExponentResult", "type 1e20=", "Digit7", {"7"}},
        SequenceCase{"DigitReplacesAFullResult", "type 1/3=", "Digit7", {"7"}},
        SequenceCase{"PointReplacesExponentResult", "type 1e20=", "Point", {"0."}},
        SequenceCase{"DigitAfterOperatorStartsNew", "type 4+", "type 78", {"7", "78"}},
        // A typed number never turns into exponent form.
        SequenceCase{"TinyTypedNumberStaysDecimal", "type 0.0000", "type 15", {"0.00001", "0.000015"}},
        SequenceCase{"TinyTypedNumberFillsUp",
                     "type 0.0000000000000",
                     "type 100",
                     {"0.00000000000001", "0.000000000000010", "0.000000000000010"}}),
    SequenceName);

TEST(DigitEntry, FullDisplayIgnoresDigitsAndKeepsTheLabel) {
    // 1/π fills the display and keeps the π marker in the label.
    ScriptSession session;
    Play(session, "type po");
    const std::string before = session.StateLine();
    // Without a full display to start from, the comparison below would prove nothing. StartNew is
    // set too, yet the keys typed next start no number.
    ASSERT_EQ(ParseState(before).flags, "StartNew HasPoint DisplayFull");
    Play(session, "type 7.0");
    EXPECT_EQ(session.StateLine(), before);
}

TEST(DigitEntry, ClearsANonFunctionLabelButKeepsAnArmedFunction) {
    ExpectDisplayAndLabel({"", "type 2+3", "3", ""});
    // The log label stays while its argument is typed; the operator's above and π's below are gone
    // once the new number starts.
    ExpectDisplayAndLabel({"", "type l3", "3", "log"});
    ExpectDisplayAndLabel({"", "type p.", "0.", ""});
}

}  // namespace
}  // namespace quarnel::testing
