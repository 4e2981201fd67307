// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Plays key scripts on a fresh engine with the driver's command words.
// The one notation of key sequences in the C++ tests:
//   C7, CAdd, ODegree, ...  that control's click (in the window: a mouse click)
//   key N                   the keyboard map with the character code N
//   type TEXT               each character of TEXT as `key N` with its code
//                           (in the window: typed on the keyboard, to the focus)
// The window tests add the keys that have no code (tests/window/shown_window.h):
// space, shift+space, dead^ (the dead circumflex), and focus NAME.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/script_session.h"

namespace quarnel::testing {

// Splits "C2 CAdd key 43 type 5+2=" into commands; "key", "type" and
// "focus" take the word after them.
inline std::vector<std::string> Commands(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::vector<std::string> commands;
    for (std::string word; in >> word;) {
        if ((word == "key" || word == "type" || word == "focus") && in >> std::ws && !in.eof()) {
            std::string code;
            in >> code;
            word += ' ' + code;
        }
        commands.push_back(word);
    }
    return commands;
}

// The driver's commands for one of the notation: `type TEXT` is a `key N`
// for each character.
inline std::vector<std::string> DriverCommands(const std::string& command) {
    if (!command.starts_with("type ")) return {command};
    std::vector<std::string> keys;
    for (const unsigned char c : command.substr(5)) keys.push_back("key " + std::to_string(c));
    return keys;
}

inline void Play(ScriptSession& session, std::string_view script) {
    for (const std::string& command : Commands(script)) {
        for (const std::string& driver : DriverCommands(command)) {
            ASSERT_EQ(session.Run(driver), ScriptSession::Outcome::Done) << command;
        }
    }
}

// The display after each command of the script, in turn.
inline std::vector<std::string> DisplaysAfterEach(ScriptSession& session, std::string_view script) {
    std::vector<std::string> displays;
    for (const std::string& command : Commands(script)) {
        for (const std::string& driver : DriverCommands(command)) {
            session.Run(driver);
            displays.push_back(session.calculator.Display());
        }
    }
    return displays;
}

// Field n (0-based) of a state line.
inline std::string Field(const std::string& line, int n) {
    std::istringstream in(line);
    std::string field;
    for (int i = 0; i <= n; ++i) std::getline(in, field, '\t');
    return field;
}

struct ScriptCase {
    const char* name;
    const char* script;
    const char* display;
    const char* label;  // as UTF-8
};

inline std::ostream& operator<<(std::ostream& out, const ScriptCase& c) { return out << c.name; }
inline std::string CaseName(const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; }

// Plays the case and checks the display and the operator label.
inline void ExpectDisplayAndLabel(const ScriptCase& c, std::uint64_t seed = 1) {
    ScriptSession session(seed);
    Play(session, c.script);
    const std::string line = session.StateLine();
    EXPECT_EQ(Field(line, 0), c.display) << c.script << "\n" << line;
    EXPECT_EQ(Field(line, 1), c.label) << c.script << "\n" << line;
}

}  // namespace quarnel::testing
