// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>

#include "controls/controls.h"
#include "driver/script_session.h"
#include "play.h"

namespace quarnel {
namespace {

using testing::State;
using testing::StateOf;

// Feeds command words to a ScriptSession and checks three results: the Outcome each command
// returns, the tab-separated StateLine, and the state read back from the calculator. Each test
// builds its own session, so state carries over only between the commands of one test, in the
// order they run. The last test ties former control words to present ones, first by looking both
// up and then by running two sessions side by side.
TEST(ScriptSession, PrintsTheSevenFieldsOfTheDesignExample) {
    ScriptSession session;
    for (const char* command : {"Digit2", "Add", "Digit3", "Equals"}) {
        ASSERT_EQ(session.Run(command), ScriptSession::Outcome::Done);
    }
    // The driver's own line, field by field in its order.
    EXPECT_EQ(session.StateLine(), "5\t=\tTerminal 14\t100000\t5\t=\tD00");
}

TEST(ScriptSession, SortsItsCommands) {
    ScriptSession session;
    EXPECT_EQ(session.Run(""), ScriptSession::Outcome::Ignored);
    EXPECT_EQ(session.Run("# a comment"), ScriptSession::Outcome::Ignored);
    // Off is only reported to the caller: the same session goes on taking the commands below.
    EXPECT_EQ(session.Run("Off"), ScriptSession::Outcome::Off);
    EXPECT_EQ(session.Run("key 43"), ScriptSession::Outcome::Done);
    EXPECT_EQ(session.Run("  Digit7\r"), ScriptSession::Outcome::Done);
    EXPECT_EQ(session.calculator.Display(), "7");
    // Near misses of valid commands. Matching is case-sensitive, and a key needs exactly one
    // number that fits 16 bits, so 65536 is the first one too large. The display and label names
    // are refused here although FindControl knows them.
    for (const char* bad : {"c7", "Display", "OperatorLabel", "LOut", "LOperator", "key", "key x", "key 65536",
                            "key -1", "key 4 2", "Cadd", "Digit10", "digit7"}) {
        EXPECT_EQ(session.Run(bad), ScriptSession::Outcome::Unknown) << bad;
    }
}

TEST(ScriptSession, WritesTheLabelsGlyphsAsUtf8) {
    ScriptSession session;
    for (const char* command : {"Inverse", "Radians", "Digit2", "Divide"}) session.Run(command);
    // Fields not named here must equal State's defaults, so the font is compared too.
    EXPECT_EQ(StateOf(session), (State{.display = "2",
                                       .label = "\xC3\xB7",
                                       .flags = "StartNew AwaitingOperand",
                                       .accumulator = "2",
                                       .pending = "\xC3\xB7",
                                       .modes = "Rad Inv"}));
}

// Scripts and bug reports written with the controls' former names keep
// working: each former word names the control it named then.
TEST(ScriptSession, TakesEveryFormerControlWord) {
    // Former word first, present name second. The row order matters, because both sessions below
    // play the table from top to bottom.
    const std::pair<const char*, const char*> kFormer[] = {
        {"COff", "Off"},
        {"CAdd", "Add"},
        {"CSubstract", "Subtract"},
        {"CMultiply", "Multiply"},
        {"CDivide", "Divide"},
        {"CEqual", "Equals"},
        {"C0", "Digit0"},
        {"C1", "Digit1"},
        {"C2", "Digit2"},
        {"C3", "Digit3"},
        {"C4", "Digit4"},
        {"C5", "Digit5"},
        {"C6", "Digit6"},
        {"C7", "Digit7"},
        {"C8", "Digit8"},
        {"C9", "Digit9"},
        {"CDot", "Point"},
        {"CSine", "Sine"},
        {"CCosine", "Cosine"},
        {"CTangen", "Tangent"},
        {"CLog", "Log"},
        {"CNaturalLog", "NaturalLog"},
        {"CPercentage", "Percent"},
        {"CRoot", "SquareRoot"},
        {"CPi", "Pi"},
        {"CSquare", "Square"},
        {"CPower", "Power"},
        {"CFactorial", "Factorial"},
        {"CSign", "ChangeSign"},
        {"CBack", "Backspace"},
        {"CClear", "ClearEntry"},
        {"CClearAll", "AllClear"},
        {"LOut", "Display"},
        {"LOperator", "OperatorLabel"},
        {"CAntiNaturalLog", "PowerOfE"},
        {"CAntiLog", "PowerOfTen"},
        {"CRandom", "Random"},
        {"ODegree", "Degrees"},
        {"ORadian", "Radians"},
        {"OInverse", "Inverse"},
        {"CExponent", "Exponent"},
        {"COneDivide", "Reciprocal"},
        {"CAbsolute", "Absolute"},
        {"CXOR", "Xor"},
        {"COR", "Or"},
        {"CAND", "And"},
        {"CNOT", "Not"},
        {"OHyperbolic", "Hyperbolic"},
    };
    // The null check comes first because two failed lookups would compare equal and let a misspelt
    // present name pass.
    for (const auto& [former, present] : kFormer) {
        ASSERT_NE(FindControl(present), nullptr) << present;
        EXPECT_EQ(FindScriptControl(former), FindControl(present)) << former;
    }
    // The same keys in either spelling leave the same state.
    ScriptSession formerWords;
    // Neither session is reset between rows, so a difference in one row can show up again in later
    // ones; read the first failure first.
    ScriptSession presentWords;
    for (const auto& [former, present] : kFormer) {
        // Outcomes are compared with each other, not with Done, since the display and label rows
        // give Unknown in both spellings.
        EXPECT_EQ(formerWords.Run(former), presentWords.Run(present)) << former;
        EXPECT_EQ(formerWords.StateLine(), presentWords.StateLine()) << former;
    }
}

}  // namespace
}  // namespace quarnel
