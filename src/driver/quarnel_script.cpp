// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// quarnel-script: plays key scripts on the engine without a window and
// prints the state after every command. For tests, tools and bug reports.
#include <iostream>
#include <string>

#include "driver/script_session.h"

int main() {
    std::ios::sync_with_stdio(false);
    quarnel::ScriptSession session;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        switch (session.Run(line)) {
            case quarnel::ScriptSession::Outcome::Ignored: break;
            case quarnel::ScriptSession::Outcome::Unknown:
                std::cerr << "quarnel-script: line " << number << ": unknown command '" << line << "'\n";
                return 2;
            case quarnel::ScriptSession::Outcome::Off: std::cout << session.StateLine() << '\n'; return 0;
            case quarnel::ScriptSession::Outcome::Done: std::cout << session.StateLine() << '\n'; break;
        }
    }
    return 0;
}
