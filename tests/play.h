// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Plays key scripts on a fresh engine with the driver's command words.
// The one notation of key sequences in the C++ tests:
//   Digit7, Add, Degrees, ...  that control's click (in the window: a mouse click)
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

// Splits "Digit2 Add key 43 type 5+2=" into commands; "key", "type" and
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

// A state line by the names of its fields, read from the driver's seven
// tab-separated ones. The flags are the names of those set and the modes
// are words, so that a table row says which flag it means:
// {.display = "12.5", .flags = "HasPoint"}. The defaults are those after AC.
struct State {
    std::string display = "0";
    std::string label = "";
    std::string font = "Terminal 14";
    std::string flags = "";  // e.g. "StartNew DisplayFull"; "" for none
    std::string accumulator = "0";
    std::string pending = "+";
    std::string modes = "Deg";  // "Deg" or "Rad", then "Inv" and "Hyp" where set
    bool operator==(const State&) const = default;
    bool Has(std::string_view flag) const {
        return (' ' + flags + ' ').find(' ' + std::string(flag) + ' ') != std::string::npos;
    }
};

// In the order of the driver's fourth field.
inline constexpr std::string_view kFlagNames[] = {"StartNew",     "HasPoint",    "ErrorState",
                                                  "ExponentMode", "DisplayFull", "AwaitingOperand"};

inline State ParseState(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    fields.resize(7);
    State state{fields[0], fields[1], fields[2], "", fields[4], fields[5], ""};
    for (std::size_t i = 0; i < std::size(kFlagNames) && i < fields[3].size(); ++i) {
        if (fields[3][i] != '1') continue;
        if (!state.flags.empty()) state.flags += ' ';
        state.flags += kFlagNames[i];
    }
    const std::string& modes = fields[6];
    state.modes = modes.starts_with('R') ? "Rad" : modes.starts_with('D') ? "Deg" : modes;
    if (modes.size() == 3 && modes[1] == '1') state.modes += " Inv";
    if (modes.size() == 3 && modes[2] == '1') state.modes += " Hyp";
    return state;
}

inline State StateOf(ScriptSession& session) { return ParseState(session.StateLine()); }

inline std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{display \"" << s.display << "\", label \"" << s.label << "\", font \"" << s.font << "\", flags \""
               << s.flags << "\", accumulator \"" << s.accumulator << "\", pending \"" << s.pending << "\", modes \""
               << s.modes << "\"}";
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
    const State state = StateOf(session);
    EXPECT_EQ(state.display, c.display) << c.script << "\n" << state;
    EXPECT_EQ(state.label, c.label) << c.script << "\n" << state;
}

}  // namespace quarnel::testing
