// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// quarnel-script: plays key scripts on the engine without a window and
// prints the state after every command. For tests, tools and bug reports.
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "driver/script_session.h"

namespace {

constexpr std::size_t kQuotedCharacters = 80;

// Length of the UTF-8 character at the front, or 0 where the bytes are no
// character or a control one (C1 controls are two bytes, and terminals act
// on them as on escape sequences).
std::size_t PrintableLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x20 || first == 0x7F) return 0;
    if (first < 0x80) return 1;
    const std::size_t length = first >= 0xF5 ? 0 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    const unsigned second = byte(1);
    if (first == 0xC2 && second < 0xA0) return 0;   // C1 controls
    if (first == 0xE0 && second < 0xA0) return 0;   // overlong
    if (first == 0xED && second >= 0xA0) return 0;  // surrogates
    if (first == 0xF0 && second < 0x90) return 0;   // overlong
    if (first == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
    return length;
}

// An unknown line as the message quotes it: its first characters, with
// every control byte and every byte of no character as \xNN and a backslash
// as \\, so that a huge line gives a short message, nothing reaches the
// terminal raw, and a typed "\x41" reads otherwise than an escaped byte.
std::string Quoted(std::string_view line) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted;
    std::size_t characters = 0;
    while (!line.empty() && characters < kQuotedCharacters) {
        std::size_t length = PrintableLength(line);
        if (length == 0) {
            const auto b = static_cast<unsigned char>(line.front());
            quoted += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
            length = 1;
        } else if (line.front() == '\\') {
            quoted += "\\\\";
        } else {
            quoted.append(line.substr(0, length));
        }
        line.remove_prefix(length);
        ++characters;
    }
    if (!line.empty()) quoted += "...";
    return quoted;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    quarnel::ScriptSession session;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        switch (session.Run(line)) {
            case quarnel::ScriptSession::Outcome::Ignored: break;
            case quarnel::ScriptSession::Outcome::Unknown:
                std::cerr << "quarnel-script: line " << number << ": unknown command '" << Quoted(line) << "'\n";
                return 2;
            case quarnel::ScriptSession::Outcome::Off: std::cout << session.StateLine() << '\n'; return 0;
            case quarnel::ScriptSession::Outcome::Done: std::cout << session.StateLine() << '\n'; break;
        }
    }
    return 0;
}
