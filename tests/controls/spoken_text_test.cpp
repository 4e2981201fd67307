// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/spoken_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/keyboard_map.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

// The pieces joined as the window joins them, with the words in brackets.
std::string Said(std::string_view display) {
    std::string said;
    for (const SpokenPiece& piece : SpokenNumber(display)) {
        said += (said.empty() ? "" : " ") + (piece.word ? "[" + piece.text + "]" : piece.text);
    }
    return said;
}

TEST(SpokenNumber, EveryCharacterOfATypedNumberIsHeard) {
    const struct {
        const char* display;
        const char* said;
    } cases[] = {
        {"0", "0"},
        {"12", "12"},
        {"12.", "12 [point]"},
        {"0.", "0 [point]"},
        {"12.5", "12 [point] 5"},
        // Said digit by digit after the point, not as one large number.
        {"3.1415", "3 [point] 1 4 1 5"},
        {"-7", "[minus] 7"},
        {"-0.", "[minus] 0 [point]"},
        // The exponent as a power of ten, said with its minus and without
        // its plus, as any number is said.
        {"1E+000", "1 [times ten to the power] 0"},
        {"1E-005", "1 [times ten to the power] [minus] 5"},
        {"-7E-005", "[minus] 7 [times ten to the power] [minus] 5"},
        {"2.E+120", "2 [point] [times ten to the power] 120"},
        {"1.5E-07", "1 [point] 5 [times ten to the power] [minus] 7"},
        {"1E+20", "1 [times ten to the power] 20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Said(c.display), c.said) << c.display;
        // Nothing but digits goes out without a translation.
        for (const SpokenPiece& piece : SpokenNumber(c.display)) {
            if (!piece.word) {
                EXPECT_EQ(piece.text.find_first_not_of("0123456789"), std::string::npos) << c.display;
            }
        }
    }
}

TEST(LabelWord, EveryLabelTextButTheEmptyOneHasItsOwnWord) {
    std::set<std::string_view> words;
    for (const std::string_view text : tokens::kLabelTexts) {
        const std::string_view word = LabelWord(text);
        if (text.empty()) {
            EXPECT_TRUE(word.empty());
            continue;
        }
        EXPECT_FALSE(word.empty()) << text;
        EXPECT_TRUE(words.insert(word).second) << "two label texts sound alike: " << word;
    }
    EXPECT_EQ(LabelWord(tokens::kMultiply), "times");
    EXPECT_EQ(LabelWord(tokens::kSine), "sine");
    EXPECT_EQ(LabelWord(tokens::kArcTangentH), "inverse hyperbolic tangent");
    EXPECT_EQ(LabelWord(tokens::kLog), "decimal logarithm");
    EXPECT_EQ(LabelWord(tokens::kNot), "bitwise not");
    EXPECT_EQ(LabelWord(tokens::kPiMarker), "pi");
    EXPECT_EQ(LabelWord("nonsense"), "");
}

// Every key that is neither a letter nor a digit is named in words, so that
// no key description holds a bare punctuation mark.
TEST(SpokenKey, EveryKeyThatIsNoLetterOrDigitHasAWord) {
    for (const KeyRow& row : KeyRows()) {
        for (const char16_t code : row.codes) {
            // The Turkish ı and İ are letters too, said as themselves.
            const bool plain = (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'z') ||
                               (code >= u'A' && code <= u'Z') || code == u'ı' || code == u'İ';
            EXPECT_EQ(SpokenKey(code).empty(), plain) << "code " << static_cast<int>(code);
        }
    }
    EXPECT_EQ(SpokenKey(u','), "comma");
    EXPECT_EQ(SpokenKey(u'.'), "period");
}

}  // namespace
}  // namespace quarnel
