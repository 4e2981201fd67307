// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// State, display watcher, error state and AC.
#include <gtest/gtest.h>

#include "controls/controls.h"
#include "play.h"

namespace quarnel::testing {
namespace {

// Plays into the caller's session, so earlier state carries over. The overload below starts from a
// fresh one.
std::string LineAfter(std::string_view script, ScriptSession& session) {
    Play(session, script);
    return session.StateLine();
}
std::string LineAfter(std::string_view script) {
    ScriptSession session;
    return LineAfter(script, session);
}

TEST(StartUp, ShowsZeroWithAnEmptyLabelInTheDesignFont) {
    ScriptSession session;
    // The 13.5 font belongs to start-up alone: the ClearAll cases expect 14 with otherwise equal
    // fields. The pending operator starts as a plus with 0 as its left side.
    EXPECT_EQ(session.StateLine(), "0\t\tTerminal 13.5\t000000\t0\t+\tD00");
}

struct WatcherCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* script;
    const char* display;
    const char* flags;  // StartNew HasPoint ErrorState ExponentMode DisplayFull AwaitingOperand
};
// Lets a failure report name the case instead of dumping the bytes of the structure.
std::ostream& operator<<(std::ostream& out, const WatcherCase& c) { return out << c.name; }

class DisplayWatcher : public ::testing::TestWithParam<WatcherCase> {};

// Compares only the display and the flags, so a change to the font or the pending operator does
// not break these cases.
TEST_P(DisplayWatcher, DerivesTheFlagsFromTheText) {
    const std::string line = LineAfter(GetParam().script);
    EXPECT_EQ(Field(line, 0), GetParam().display) << line;
    EXPECT_EQ(Field(line, 3), GetParam().flags) << line;
}

// The display is full at 15 characters, plus one each for a minus sign, a point and a leading zero
// before the point. So 1.00000000000000 is full at 16, while -0.12345678901234 is not yet full at
// 17. CPi falls outside this: its text has 18 characters, yet only StartNew is set.
INSTANTIATE_TEST_SUITE_P(
    Limits, DisplayWatcher,
    ::testing::Values(
        WatcherCase{"Zero", "C0", "0", "000000"},
        WatcherCase{"FifteenDigitsFull", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5", "123456789012345", "000010"},
        WatcherCase{"FourteenDigitsNotFull", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4", "12345678901234", "000000"},
        WatcherCase{"NegativeSixteenFull", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5 CSign", "-123456789012345",
                    "000010"},
        WatcherCase{"PointAboveOneFullAt16", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 CDot C5", "12345678901234.5",
                    "010010"},
        WatcherCase{"FractionFullAt17", "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5", "0.123456789012345",
                    "010010"},
        WatcherCase{"NegativeFractionFullAt18", "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 CSign C5",
                    "-0.123456789012345", "010010"},
        WatcherCase{"NegativeFractionNotFullAt17", "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 CSign",
                    "-0.12345678901234", "010000"},
        WatcherCase{"NegativeWithPointFullAt17", "C1 CSign CDot C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5",
                    "-1.23456789012345", "010010"},
        WatcherCase{"MinusOneWithPointFullAt17", "C1 CSign CDot C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0",
                    "-1.00000000000000", "010010"},
        WatcherCase{"OneWithPointFullAt16", "C1 CDot C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0", "1.00000000000000",
                    "010010"},
        WatcherCase{"NegativeWithTrailingPoint", "C1 CSign CDot", "-1.", "010000"},
        WatcherCase{"PointZeroJudgedAsFraction", "CDot", "0.", "010000"},
        WatcherCase{"PiTextHasPointButIsNotFull", "CPi", "3.1415926535897932", "100000"},
        WatcherCase{"ExponentKeepsPointFlag", "C1 CDot C5 CExponent", "1.5E+000", "010100"},
        WatcherCase{"ExponentKeepsNoPointFlag", "C1 C5 CExponent", "15E+000", "000100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorState, KeepsTheChainAndShowsTheErrorWithAnEmptyLabel) {
    // HasPoint stays as it was before the fault: "0." had a point.
    EXPECT_EQ(LineAfter("C6 CMultiply C1 CDivide C0 CDot CEqual"), "- E -\t\tTerminal 14\t011100\t6\t\xC3\xB7\tD00");
}

// Walks the whole control table, so a push button added later is covered without a change here.
TEST(ErrorState, LocksEveryPushButtonButACAndOff) {
    ScriptSession session;
    Play(session, "C1 CDivide C0 CEqual");
    const std::string locked = session.StateLine();
    // Make sure the fault really happened, or the loop would compare against an ordinary state.
    ASSERT_EQ(Field(locked, 0), "- E -");
    for (const Control& control : Controls()) {
        // CClearAll would end the error state and a closing control would end the session, so
        // neither can leave the line unchanged.
        if (control.kind != ControlKind::PushButton || control.name == "CClearAll" || ClosesWindow(control)) continue;
        // A locked button is still a known command: it reports Done and changes nothing.
        ASSERT_EQ(session.Run(control.name), ScriptSession::Outcome::Done);
        EXPECT_EQ(session.StateLine(), locked) << control.name;
    }
    // The mode controls still change their own values.
    Play(session, "ORadian OInverse");
    // R stands for radians, then come inverse on and hyperbolic off.
    EXPECT_EQ(Field(session.StateLine(), 6), "R10");
}

// The last field keeps R11 from the three mode controls, while the stored 2 and the pending
// division go back to 0 and plus.
TEST(ClearAll, LeavesTheErrorStateWithStartUpValuesAndKeepsTheModes) {
    EXPECT_EQ(LineAfter("ORadian OInverse OHyperbolic C2 CAdd C1 CDivide C0 CEqual CClearAll"),
              "0\t\tTerminal 14\t000000\t0\t+\tR11");
}

TEST(ClearAll, ResetsTheFontOfThePiMarker) {
    // CPi alone leaves StartNew set, so the clear flags show that this is reset along with the
    // font.
    EXPECT_EQ(LineAfter("CPi CClearAll"), "0\t\tTerminal 14\t000000\t0\t+\tD00");
}

}  // namespace
}  // namespace quarnel::testing
