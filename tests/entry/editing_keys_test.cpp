// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "entry/sequence_case.h"

namespace quarnel::testing {
namespace {

// Plays the editing keys (backspace, sign, exponent, clear) and checks how they change the number
// on the display. A table row plays its fixture script on a new session, then its keys, and
// compares the display after every driver command with the row's list. Since `type bbb` breaks up
// into three key commands, it needs three expected strings. The plain tests after the table look
// at the operator label and the StartNew flag, which a list of displays can't show.
class EditingKeys : public ::testing::TestWithParam<SequenceCase> {};
TEST_P(EditingKeys, ChangeTheDisplayPressByPress) { ExpectDisplays(GetParam()); }

// The exponent field has three digits that shift: from 2.5E-123 a backspace gives 012, then 001,
// then 000, and one more removes the field. Typed digits shift in from the right: a 4 after 9E+029
// would make 294, so the display stays as it is, while 293 can be entered. On a result shown with
// an exponent, the sign key flips the exponent's sign: 1E+20 becomes 1E-20.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EditingKeys,
    ::testing::Values(
        SequenceCase{"BackspaceToZero", "type 12.05", "type bbbbbb", {"12.0", "12.", "12", "1", "0", "0"}},
        SequenceCase{"BackspaceNegative", "type 12 ChangeSign", "type bb", {"-1", "0"}},
        // A lone "-" is no number: the display shows 0 instead.
        SequenceCase{"BackspaceNegativeFraction", "type 0.5 ChangeSign", "type bbb", {"-0.", "-0", "0"}},
        SequenceCase{"BackspaceEmptiesTheField",
                     "type 2.5e ChangeSign type 123",
                     "type bbbb",
                     {"2.5E-012", "2.5E-001", "2.5E-000", "2.5"}},
        SequenceCase{"BackspaceFieldWithZeroInside", "type 2.5e20", "type bbb", {"2.5E+002", "2.5E+000", "2.5"}},
        SequenceCase{"BackspaceFieldShiftsRight", "type 2.5e105", "Backspace", {"2.5E+010"}},
        SequenceCase{"BackspaceOnZero", "", "Backspace", {"0"}},
        SequenceCase{"BackspaceOnResult", "type 12+3=", "Backspace", {"15"}},
        SequenceCase{"BackspaceAfterEqualWhileTyping", "type 1=45", "Backspace", {"45"}},
        SequenceCase{"BackspaceAfterOperatorWhileTyping", "type 1=+67", "Backspace", {"6"}},
        SequenceCase{"SignTwice", "type 12.5", "ChangeSign ChangeSign", {"-12.5", "12.5"}},
        SequenceCase{"SignDropsTrailingPoint", "type 12.", "ChangeSign", {"-12"}},
        SequenceCase{"SignDropsTrailingZeros", "type 12.50", "ChangeSign", {"-12.5"}},
        SequenceCase{"SignOfZeroIsZero", "Point", "ChangeSign", {"0"}},
        SequenceCase{"SignOfExponent", "type 2.5e12", "ChangeSign ChangeSign", {"2.5E-012", "2.5E+012"}},
        SequenceCase{"SignOfResult", "type 2+3=", "ChangeSign", {"-5"}},
        SequenceCase{"SignOfExponentResult", "type 1e20=", "ChangeSign", {"1E-20"}},
        SequenceCase{"SignOfTinyExponentResult", "PowerOfTen type 300 ChangeSign type =", "ChangeSign", {"1E+300"}},
        // Found by the fuzzer: E+319 would read as infinity.
        SequenceCase{"SignRefusedWhereTheExponentWouldOverflow",
                     "PowerOfTen type 318 ChangeSign type =",
                     "ChangeSign type f",
                     {"9.999987484956E-319", "- E -"}},
        // A typed tiny number keeps its decimal form when negated.
        SequenceCase{"SignOfTinyTypedNumber", "type 0.00001", "ChangeSign type 5", {"-0.00001", "-0.000015"}},
        SequenceCase{"ExponentOpensField", "type 12", "Exponent", {"12E+000"}},
        SequenceCase{"ExponentRefusedOnZero", "type 0.0", "Exponent", {"0.0"}},
        SequenceCase{"ExponentRefusedTwice", "type 2.5e12", "Exponent", {"2.5E+012"}},
        SequenceCase{"ExponentOnFullDisplay",
                     "type 123456789012345",
                     "type e1",
                     {"123456789012345E+000", "123456789012345E+001"}},
        SequenceCase{"ExponentFieldCeilingThroughEntry", "type 9e293", "type 0b4", {"9E+293", "9E+029", "9E+029"}},
        SequenceCase{"ExponentRefusedAfterEqualWhileTyping", "type 2=3", "Exponent", {"3"}},
        SequenceCase{"ExponentRefusedOnResult", "type 2+3+", "Exponent", {"5"}},
        SequenceCase{"ExponentOnResultWithFunctionArmed", "type 12=l", "type e7", {"12E+000", "7"}},
        SequenceCase{"ExponentRefusedOnPi", "Pi", "Exponent", {"3.1415926535897932"}},
        SequenceCase{"ExponentOnPiUnderFunctionFillsTheDisplay", "type sp", "Exponent", {"3.1415926535897932E+000"}},
        // Found by the fuzzer: the field would push a long result past 23 characters.
        SequenceCase{
            "ExponentRefusedWhereTheResultWouldOutgrowTheDisplay", "type 5/900=a", "Exponent", {"0.00555555555555556"}},
        SequenceCase{"ClearDoesNothingOnAResult", "type 2+", "ClearEntry", {"2"}},
        SequenceCase{"ClearTheEntry", "type 2+34", "ClearEntry", {"0"}},
        SequenceCase{"ClearThePiConstant", "Pi", "ClearEntry", {"0"}}),
    SequenceName);

TEST(EditingKeys, ClearKeepsAnArmedFunctionAndDropsAMarker) {
    // The armed log still waits for its argument, so only the 5 goes and the label has to stay.
    ExpectDisplayAndLabel({"", "type l5 ClearEntry", "0", "log"});
    // A marker names the number on the display, so it goes when that number is cleared.
    ExpectDisplayAndLabel({"", "type p ClearEntry", "0", ""});
    // Here the 2 is the running result and not an entry, so neither display nor label changes.
    ExpectDisplayAndLabel({"", "type 2+ ClearEntry", "2", "+"});
    ExpectDisplayAndLabel({"", "type # ClearEntry", "0", ""});
}

TEST(EditingKeys, ResultKeepsStartNewUnderSignAndExponent) {
    ScriptSession session;
    Play(session, "type 12=le");
    EXPECT_TRUE(StateOf(session).Has("StartNew"));
    Play(session, "ChangeSign");
    EXPECT_EQ(session.calculator.Display(), "12E-000");
    // StartNew has to outlive both the exponent and the sign key: a digit typed now replaces the
    // whole number, as the 7 does in the table's `type e7` row.
    EXPECT_TRUE(session.calculator.StartNew());
    EXPECT_EQ(StateOf(session).label, "log");
}

TEST(EditingKeys, SignClearsAMarkerButKeepsAFunction) {
    // Negating writes pi anew with 15 significant digits, so the display no longer holds the text
    // that the marker stands for.
    ExpectDisplayAndLabel({"", "type p ChangeSign", "-3.14159265358979", ""});
    ExpectDisplayAndLabel({"", "type s3 ChangeSign", "-3", "sin"});
}

}  // namespace
}  // namespace quarnel::testing
