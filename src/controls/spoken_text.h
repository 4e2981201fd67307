// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What a screen reader is handed for the display, the operator label and
// the keys: words where speech would drop or misread a character. The
// words are English texts that the window translates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// One piece of a spoken text: digits said as they stand, or a word to
// translate (context "Spoken"). Only digits go out untranslated.
struct SpokenPiece {
    std::string text;
    bool word = false;
    bool operator==(const SpokenPiece&) const = default;
};

// The display text with every character audible, as a number is said
// aloud: "12." is "12 point", "-7E-005" is "minus 7 times ten to the power
// minus 5". The digits after a point are said one
// by one, as they are read aloud, and not as one large number.
std::vector<SpokenPiece> SpokenNumber(std::string_view display);

// The word for an operator label text ("sine" for "sin", "times" for "*"),
// empty for the empty label.
std::string_view LabelWord(std::string_view label);

// The word for a key's character ("plus", "comma"), empty for a letter or
// digit, which is said as it is.
std::string_view SpokenKey(char16_t code);

}  // namespace quarnel
