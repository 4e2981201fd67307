// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "driver/script_session.h"
#include "play.h"

namespace quarnel {
namespace {

using testing::State;
using testing::StateOf;

TEST(ScriptSession, PrintsTheSevenFieldsOfTheDesignExample) {
    ScriptSession session;
    for (const char* command : {"C2", "CAdd", "C3", "CEqual"}) {
        ASSERT_EQ(session.Run(command), ScriptSession::Outcome::Done);
    }
    // The driver's own line, field by field in its order.
    EXPECT_EQ(session.StateLine(), "5\t=\tTerminal 14\t100000\t5\t=\tD00");
}

TEST(ScriptSession, SortsItsCommands) {
    ScriptSession session;
    EXPECT_EQ(session.Run(""), ScriptSession::Outcome::Ignored);
    EXPECT_EQ(session.Run("# a comment"), ScriptSession::Outcome::Ignored);
    EXPECT_EQ(session.Run("COff"), ScriptSession::Outcome::Off);
    EXPECT_EQ(session.Run("key 43"), ScriptSession::Outcome::Done);
    EXPECT_EQ(session.Run("  C7\r"), ScriptSession::Outcome::Done);
    EXPECT_EQ(session.calculator.Display(), "7");
    for (const char* bad : {"c7", "LOut", "LOperator", "key", "key x", "key 65536", "key -1", "key 4 2", "Cadd"}) {
        EXPECT_EQ(session.Run(bad), ScriptSession::Outcome::Unknown) << bad;
    }
}

TEST(ScriptSession, WritesTheLabelsGlyphsAsUtf8) {
    ScriptSession session;
    for (const char* command : {"OInverse", "ORadian", "C2", "CDivide"}) session.Run(command);
    EXPECT_EQ(StateOf(session), (State{.display = "2",
                                       .label = "\xC3\xB7",
                                       .flags = "StartNew AwaitingOperand",
                                       .accumulator = "2",
                                       .pending = "\xC3\xB7",
                                       .modes = "Rad Inv"}));
}

}  // namespace
}  // namespace quarnel
