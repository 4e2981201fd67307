// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// State, display watcher, error state and AC.
#include <gtest/gtest.h>

#include "controls/controls.h"
#include "play.h"

namespace quarnel::testing {
namespace {

State StateAfter(std::string_view script) {
    ScriptSession session;
    Play(session, script);
    return StateOf(session);
}

TEST(StartUp, ShowsZeroWithAnEmptyLabelInTheDesignFont) {
    ScriptSession session;
    EXPECT_EQ(StateOf(session), (State{.font = "Terminal 13.5"}));
}

struct WatcherCase {
    const char* name;
    const char* script;
    const char* display;
    const char* flags;  // the names of those set
};
std::ostream& operator<<(std::ostream& out, const WatcherCase& c) { return out << c.name; }

class DisplayWatcher : public ::testing::TestWithParam<WatcherCase> {};

TEST_P(DisplayWatcher, DerivesTheFlagsFromTheText) {
    const State state = StateAfter(GetParam().script);
    EXPECT_EQ(state.display, GetParam().display) << state;
    EXPECT_EQ(state.flags, GetParam().flags) << state;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DisplayWatcher,
    ::testing::Values(
        WatcherCase{"Zero", "C0", "0", ""},
        WatcherCase{"FifteenDigitsFull", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5", "123456789012345",
                    "DisplayFull"},
        WatcherCase{"FourteenDigitsNotFull", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4", "12345678901234", ""},
        WatcherCase{"NegativeSixteenFull", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5 CSign", "-123456789012345",
                    "DisplayFull"},
        WatcherCase{"PointAboveOneFullAt16", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 CDot C5", "12345678901234.5",
                    "HasPoint DisplayFull"},
        WatcherCase{"FractionFullAt17", "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5", "0.123456789012345",
                    "HasPoint DisplayFull"},
        WatcherCase{"NegativeFractionFullAt18", "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 CSign C5",
                    "-0.123456789012345", "HasPoint DisplayFull"},
        WatcherCase{"NegativeFractionNotFullAt17", "C0 CDot C1 C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 CSign",
                    "-0.12345678901234", "HasPoint"},
        WatcherCase{"NegativeWithPointFullAt17", "C1 CSign CDot C2 C3 C4 C5 C6 C7 C8 C9 C0 C1 C2 C3 C4 C5",
                    "-1.23456789012345", "HasPoint DisplayFull"},
        WatcherCase{"MinusOneWithPointFullAt17", "C1 CSign CDot C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0",
                    "-1.00000000000000", "HasPoint DisplayFull"},
        WatcherCase{"OneWithPointFullAt16", "C1 CDot C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0", "1.00000000000000",
                    "HasPoint DisplayFull"},
        WatcherCase{"NegativeWithTrailingPoint", "C1 CSign CDot", "-1.", "HasPoint"},
        WatcherCase{"PointZeroJudgedAsFraction", "CDot", "0.", "HasPoint"},
        WatcherCase{"PiTextHasPointButIsNotFull", "CPi", "3.1415926535897932", "StartNew"},
        WatcherCase{"ExponentKeepsPointFlag", "C1 CDot C5 CExponent", "1.5E+000", "HasPoint ExponentMode"},
        WatcherCase{"ExponentKeepsNoPointFlag", "C1 C5 CExponent", "15E+000", "ExponentMode"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorState, KeepsTheChainAndShowsTheErrorWithAnEmptyLabel) {
    // HasPoint stays as it was before the fault: "0." had a point.
    EXPECT_EQ(StateAfter("C6 CMultiply C1 CDivide C0 CDot CEqual"), (State{.display = "- E -",
                                                                           .flags = "HasPoint ErrorState ExponentMode",
                                                                           .accumulator = "6",
                                                                           .pending = "\xC3\xB7"}));
}

TEST(ErrorState, LocksEveryPushButtonButACAndOff) {
    ScriptSession session;
    Play(session, "C1 CDivide C0 CEqual");
    const State locked = StateOf(session);
    ASSERT_EQ(locked.display, "- E -");
    for (const Control& control : Controls()) {
        if (control.kind != ControlKind::PushButton || control.name == "CClearAll" || ClosesWindow(control)) continue;
        ASSERT_EQ(session.Run(control.name), ScriptSession::Outcome::Done);
        EXPECT_EQ(StateOf(session), locked) << control.name;
    }
    // The mode controls still change their own values.
    Play(session, "ORadian OInverse");
    EXPECT_EQ(StateOf(session).modes, "Rad Inv");
}

TEST(ClearAll, LeavesTheErrorStateWithStartUpValuesAndKeepsTheModes) {
    EXPECT_EQ(StateAfter("ORadian OInverse OHyperbolic C2 CAdd C1 CDivide C0 CEqual CClearAll"),
              (State{.modes = "Rad Inv Hyp"}));
}

TEST(ClearAll, ResetsTheFontOfThePiMarker) { EXPECT_EQ(StateAfter("CPi CClearAll"), (State{})); }

}  // namespace
}  // namespace quarnel::testing
