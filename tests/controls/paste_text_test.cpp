// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/paste_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/controls.h"
#include "play.h"

namespace quarnel {
namespace {

using testing::Play;
using testing::StateOf;

// A row gives a text, the separators it is read with and the button names it should turn into, in
// the order they are pressed. The defaults are the English separators and a foreign source, so a
// row spells out only what departs from them.
struct KeysCase {
    const char* name;
    const char* text;
    const char* keys;  // "refused" for no number
    const char* decimal = ".";
    const char* group = ",";
    // Where the text came from decides how an ambiguous separator is read: text of the OwnCopy
    // kind is taken with a point as decimal mark and no groups, whatever the locale says.
    PasteSource source = PasteSource::Other;
};
// Names the row in failure messages instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const KeysCase& c) { return out << c.name; }

// Flattens the result to one string so that a mismatch is readable and a row can be a plain
// literal. A missing result becomes "refused" while an empty list would become "", so the two
// cannot be mistaken for each other.
std::string Joined(const std::optional<std::vector<std::string_view>>& keys) {
    if (!keys) return "refused";
    std::string joined;
    for (const std::string_view key : *keys) joined += (joined.empty() ? "" : " ") + std::string(key);
    return joined;
}

class PasteKeysTable : public ::testing::TestWithParam<KeysCase> {};

// Refusal is all or nothing: a text with a good start, such as "12 apples", must give no keys at
// all rather than those for 12.
TEST_P(PasteKeysTable, TypesTheNumberOrNothing) {
    const KeysCase& c = GetParam();
    EXPECT_EQ(Joined(PasteKeys(c.text, c.decimal, c.group, c.source)), c.keys) << '"' << c.text << '"';
}

// U+202F, the narrow no-break space that groups French digits; U+00A0,
// U+2009, U+2212 and U+2019.
#define NNBSP "\u202F"
// These are macros because adjacent string literals join at compile time, as in "1" NBSP "234"; a
// constant pointer could not be joined that way.
#define NBSP "\u00A0"
#define THIN "\u2009"
#define MINUS "\u2212"
#define RQUOTE "\u2019"
// Under German separators "1.234" is refused from elsewhere but is one point two three four with
// this source.
constexpr PasteSource kOwn = PasteSource::OwnCopy;

// A minus is typed after the digits it belongs to, but in the exponent before them: "-3.5e2" ends
// its mantissa with ChangeSign, "1e-5" has it straight after Exponent. Groups need one to three
// digits first, no leading zero, then threes. Where a lone separator could be either mark the text
// is refused: German "1.234" may be 1234 or 1.234, while "12.5", "0.250" and "1.234.567" each
// allow one reading. Exponents count by value, so "0293" passes and 294 does not.
INSTANTIATE_TEST_SUITE_P(
    Paste, PasteKeysTable,
    ::testing::Values(
        KeysCase{"Plain", "12.5", "Digit1 Digit2 Point Digit5"},
        KeysCase{"BlanksAndNewlineTrimmed", " \t-3.5e2 \n", "Digit3 Point Digit5 ChangeSign Exponent Digit2"},
        KeysCase{"PlusSignsTypeNothing", "+5E+7", "Digit5 Exponent Digit7"},
        KeysCase{"NegativeExponent", "1e-5", "Digit1 Exponent ChangeSign Digit5"},
        KeysCase{"TrailingPoint", "5.", "Digit5 Point"}, KeysCase{"LeadingPoint", ".5", "Point Digit5"},
        KeysCase{"LeadingZerosTypedAsTheyStand", "007", "Digit0 Digit0 Digit7"},
        KeysCase{"LongExponentOfLeadingZeros", "1e0293", "Digit1 Exponent Digit0 Digit2 Digit9 Digit3"},
        KeysCase{"EnglishGroups", "1,234,567.5", "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Point Digit5"},
        KeysCase{"EnglishGroupsOfThree", "1,234,567", "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7"},
        KeysCase{"EnglishGroupsThenPoint", "1,234.5", "Digit1 Digit2 Digit3 Digit4 Point Digit5"},
        KeysCase{"EnglishCommaBetweenTooFewDigits", "3,14", "refused"},
        KeysCase{"EnglishLeadingComma", ",5", "refused"}, KeysCase{"EnglishOneDigitGroup", "1,5", "refused"},
        KeysCase{"EnglishFirstGroupTooLong", "1234,567", "refused"},
        KeysCase{"EnglishFirstGroupOfThree", "123,456", "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6"},
        KeysCase{"EnglishIndianGrouping", "12,34,567", "refused"},
        KeysCase{"EnglishGroupWithLeadingZero", "0,123", "refused"},
        KeysCase{"EnglishTrailingComma", "1,234,", "refused"}, KeysCase{"EnglishDoubleComma", "1,,234", "refused"},
        KeysCase{"EnglishGroupInTheFraction", "1.234,567", "refused"},
        KeysCase{"GermanGroupsAndComma", "-1.234,5", "Digit1 Digit2 Digit3 Digit4 Point Digit5 ChangeSign", ",", "."},
        KeysCase{"GermanPointWithoutCommaIsThePoint", "12.5", "Digit1 Digit2 Point Digit5", ",", "."},
        KeysCase{"GermanComma", "12,5", "Digit1 Digit2 Point Digit5", ",", "."},
        KeysCase{"GermanPointThatMayBeAGroup", "1.234", "refused", ",", "."},
        KeysCase{"GermanCommaThatMayBeAnEnglishGroup", "1,234", "refused", ",", "."},
        KeysCase{"GermanGroupsOnly", "1.234.567", "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7", ",", "."},
        KeysCase{"GermanPointBeforeAZero", "0.250", "Digit0 Point Digit2 Digit5 Digit0", ",", "."},
        KeysCase{"QuarnelsOwnCopyUnderGerman", "1.234", "Digit1 Point Digit2 Digit3 Digit4", ",", ".", kOwn},
        KeysCase{"QuarnelsOwnCopyHasNoGroups", "1,234", "refused", ".", ",", kOwn},
        KeysCase{"SwissApostrophe", "1'234.5", "Digit1 Digit2 Digit3 Digit4 Point Digit5", ".", RQUOTE},
        KeysCase{"SwissRightQuote", "1" RQUOTE "234.5", "Digit1 Digit2 Digit3 Digit4 Point Digit5", ".", RQUOTE},
        KeysCase{"RightQuoteWhereTheLocaleHasAnApostrophe", "1" RQUOTE "234.5",
                 "Digit1 Digit2 Digit3 Digit4 Point Digit5", ".", "'"},
        KeysCase{"FrenchPlainSpaceGroups", "1 234 567,5",
                 "Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Point Digit5", ",", NNBSP},
        KeysCase{"FrenchNoBreakSpaceGroups", "-1" NBSP "234", "Digit1 Digit2 Digit3 Digit4 ChangeSign", ",", NNBSP},
        KeysCase{"NarrowSpaceWhereTheLocaleHasANoBreakSpace", "1" NNBSP "234", "Digit1 Digit2 Digit3 Digit4", ",",
                 NBSP},
        KeysCase{"PlainSpaceWhereTheLocaleHasAThinSpace", "1 234,5", "Digit1 Digit2 Digit3 Digit4 Point Digit5", ",",
                 THIN},
        KeysCase{"FrenchEnglishNumber", "1,234.5", "Digit1 Digit2 Digit3 Digit4 Point Digit5", ",", NNBSP},
        KeysCase{"FrenchCommaThatMayBeAnEnglishGroup", "1,234", "refused", ",", NNBSP},
        KeysCase{"UnicodeBlanksAround", NBSP NNBSP "12" THIN NBSP, "Digit1 Digit2"},
        KeysCase{"UnicodeMinus", MINUS "5e" MINUS "3", "Digit5 ChangeSign Exponent ChangeSign Digit3", ",", NBSP},
        KeysCase{"DirectionMarkBeforeTheMinus", "\u200E" MINUS "2.5", "Digit2 Point Digit5 ChangeSign"},
        KeysCase{"RightToLeftMarkAround", "\u200F-7\u200F", "Digit7 ChangeSign"},
        KeysCase{"ArabicLetterMarkBeforeTheMinus", "\u061C" MINUS "4", "Digit4 ChangeSign"},
        KeysCase{"DirectionMarkInside", "2\u200E5", "refused"}, KeysCase{"ArabicIndicDigits", "\u0663", "refused"},
        KeysCase{"FullwidthDigits", "\uFF11\uFF12", "refused"},
        KeysCase{"DevanagariDigitAmongOurs", "1\u0967", "refused"},
        KeysCase{"SpaceIsNoEnglishGroup", "1 234", "refused"},
        KeysCase{"FrenchNarrowSpaceGroups", "1" NNBSP "234,5", "Digit1 Digit2 Digit3 Digit4 Point Digit5", ",", NNBSP},
        KeysCase{"FrenchPoint", "0.25", "Digit0 Point Digit2 Digit5", ",", NNBSP},
        KeysCase{"NoGroupSeparator", "1234", "Digit1 Digit2 Digit3 Digit4", ".", ""}, KeysCase{"Empty", "", "refused"},
        KeysCase{"OnlyBlanks", " \n ", "refused"}, KeysCase{"Letters", "abc", "refused"},
        KeysCase{"LonePoint", ".", "refused"}, KeysCase{"LoneSign", "-", "refused"},
        KeysCase{"TwoSigns", "--1", "refused"}, KeysCase{"TwoPoints", "1.2.3", "refused"},
        KeysCase{"BlankInside", "1 2", "refused"}, KeysCase{"ExponentWithoutDigits", "1e", "refused"},
        KeysCase{"ExponentOnlySign", "1e+", "refused"}, KeysCase{"ExponentWithoutMantissa", "e5", "refused"},
        KeysCase{"PointInExponent", "1e5.0", "refused"}, KeysCase{"Hexadecimal", "0x10", "refused"},
        KeysCase{"TrailingText", "12 apples", "refused"}, KeysCase{"ExponentAbove293", "1e294", "refused"},
        KeysCase{"NegativeExponentAbove293", "1e-300", "refused"},
        KeysCase{"ExponentBeyondAnyInteger", "1e99999999999999999999", "refused"},
        KeysCase{"PointAndCommaUnderEnglish", "1.5,5", "refused"},
        KeysCase{"CommaAndPointUnderFrench", "1,5.5", "refused", ",", NNBSP}),
    [](const auto& info) { return std::string(info.param.name); });

// The bound is inclusive. Each digit gives one key, so the longest text of ones must give exactly
// as many keys as it has characters.
TEST(PasteLength, ATextLongerThanTheBoundIsNoNumber) {
    const std::string longest(kLongestPaste, '1');
    // An assertion rather than an expectation, since the next line dereferences the result.
    ASSERT_TRUE(PasteKeys(longest, ".", ","));
    EXPECT_EQ(PasteKeys(longest, ".", ",")->size(), kLongestPaste);
    EXPECT_FALSE(PasteKeys(longest + "1", ".", ","));
    // Trimmed first, this would be the single digit 1; it is refused because the length is taken
    // before the blanks go.
    EXPECT_FALSE(PasteKeys(std::string(kLongestPaste, ' ') + "1", ".", ","));  // blanks count too
}

// The clipboard text entered into a calculator prepared by a key script,
// then more keys; the state line afterwards.
struct EntryCase {
    const char* name;
    // Key script that sets the scene, such as a pending operator, a finished result or an open
    // exponent field; it decides whether the paste starts a new number or extends one.
    const char* before;
    // Read with a point as decimal mark and a comma for groups in each row.
    const char* text;
    // Keys pressed after the paste, to show that the pasted number serves as the operand: 12.5
    // Add, paste 2, Equals gives 14.5. Rows without an expected state leave this empty, as they
    // compare with the state before the paste.
    const char* after;
    std::optional<testing::State> state;  // none: as it was before the paste
};
// Lets a failing row be known by its name.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.name; }

class PasteTextTable : public ::testing::TestWithParam<EntryCase> {};

// Checks each row twice: against the state written in the table, and against a second session in
// which the same keys are clicked one by one. The second check ties pasting to typing, so a
// shortcut in PasteText must not change the outcome.
TEST_P(PasteTextTable, EntersAsTyped) {
    const EntryCase& c = GetParam();
    ScriptSession session;
    Play(session, c.before);
    // Taken before the paste, so that rows without a state of their own can demand that nothing
    // moved.
    const testing::State unchanged = StateOf(session);
    const bool accepted = PasteText(session.calculator, c.text, ".", ",");
    Play(session, c.after);
    EXPECT_EQ(StateOf(session), c.state.value_or(unchanged)) << c.before << " | \"" << c.text << "\" | " << c.after;
    // Accepted means that the text was a number, not that it changed anything: in the error state
    // "5" is still accepted although the display stays locked.
    EXPECT_EQ(accepted, PasteKeys(c.text, ".", ",").has_value());
    // Every key clicked, also those the paste leaves out as refused anyway,
    // comes to the same.
    ScriptSession typed;
    Play(typed, c.before);
    // value_or returns a vector of its own, which the loop keeps alive. Looping over the
    // dereferenced temporary optional instead would leave a dangling range before C++23.
    for (const std::string_view key : PasteKeys(c.text, ".", ",").value_or(std::vector<std::string_view>{})) {
        // Read before the click, because the click itself may open the exponent field and
        // afterwards the two cases could not be told apart.
        const bool hadExponent = typed.calculator.ExponentMode();
        FindControl(key)->click(typed.calculator);
        // Typing ends when Exponent finds a field already open or fails to open one; the digits
        // behind it would otherwise land in the wrong place. After "Digit2 Equals" the text "5e3"
        // leaves 5, not 53, and after 2E+001 the text "3e5" leaves 2E+013, not one with the 5
        // added.
        if (key == "Exponent" && (hadExponent || !typed.calculator.ExponentMode())) break;
    }
    // The same closing keys as in the pasted session, so that the two state lines are comparable.
    Play(typed, c.after);
    EXPECT_EQ(typed.StateLine(), session.StateLine());
}

// Runs of keys that typing mostly refuses, near the length bound.
const std::string kManyZerosThenSeven = std::string(4000, '0') + "7";
// These strings are globals because EntryCase holds only a pointer to the characters, which must
// stay valid until the tests run; a temporary's would not.
const std::string kManyZeros = std::string(4000, '0');
// The exponent has 4001 digits but the value 5, so it must come out as E+005 and not be refused
// for its length.
const std::string kExponentOfManyZeros = "1e" + std::string(4000, '0') + "5";
// The closing 1 lies far beyond what the display holds, so only zeros are left, with the display
// marked full.
const std::string kLongFraction = "0." + std::string(4000, '0') + "1";

// The expected states follow the rules of typing, not the value of the text. After 12 the text
// "34" gives 1234; after a result it starts afresh. Digits past the fifteenth are dropped, so 12
// followed by 4000 zeros keeps 13 of them. "0.50" keeps its last zero, but "-0.50" becomes -0.5,
// since the sign key pressed after the digits rewrites the number. "0e5" leaves a plain zero:
// Exponent does not open on it and the 5 is not typed. Sine stays armed through the paste, so 30
// and Equals give 0.5.
INSTANTIATE_TEST_SUITE_P(
    Paste, PasteTextTable,
    ::testing::Values(
        EntryCase{"Fraction", "", "12.5", "", (testing::State{.display = "12.5", .flags = "HasPoint"})},
        EntryCase{"NegativeWithExponent", "", "  -3.5e2 ", "",
                  (testing::State{.display = "-3.5E+002", .flags = "HasPoint ExponentMode"})},
        EntryCase{"NoNumberChangesNothing", "Digit7 Multiply", "abc", "", std::nullopt},
        EntryCase{"ReplacesTheOperandAfterAnOperator", "Digit1 Digit2 Point Digit5 Add", "2", "Equals",
                  (testing::State{
                      .display = "14.5", .label = "=", .flags = "StartNew", .accumulator = "14.5", .pending = "="})},
        EntryCase{"ReplacesAResult", "Digit6 Multiply Digit7 Equals", "0.5", "",
                  (testing::State{.display = "0.5", .flags = "HasPoint", .accumulator = "42", .pending = "="})},
        EntryCase{"ExtendsTheNumberBeingTyped", "Digit1 Digit2", "34", "", (testing::State{.display = "1234"})},
        EntryCase{"LeadingZerosGoAsWhenTyped", "", "007", "", (testing::State{.display = "7"})},
        EntryCase{"ZerosBehindThePointStay", "", "0.50", "", (testing::State{.display = "0.50", .flags = "HasPoint"})},
        EntryCase{"SignNormalisesAsTyped", "", "-0.50", "", (testing::State{.display = "-0.5", .flags = "HasPoint"})},
        EntryCase{"MantissaStopsAtFifteenDigits", "", "12345678901234567890", "",
                  (testing::State{.display = "123456789012345", .flags = "DisplayFull"})},
        EntryCase{"ExponentAfterAFullMantissa", "", "123456789012345678e3", "",
                  (testing::State{.display = "123456789012345E+003", .flags = "ExponentMode"})},
        EntryCase{"Exponent293", "", "1.5e293", "",
                  (testing::State{.display = "1.5E+293", .flags = "HasPoint ExponentMode"})},
        EntryCase{"ExponentAbove293ChangesNothing", "Digit4", "1.5e294", "", std::nullopt},
        EntryCase{"ExponentOfLeadingZeros", "", "1e-0005", "",
                  (testing::State{.display = "1E-005", .flags = "ExponentMode"})},
        EntryCase{"ArmedFunctionStaysArmed", "Sine", "30", "", (testing::State{.display = "30", .label = "sin"})},
        EntryCase{"ArmedFunctionTakesThePastedArgument", "Sine", "30", "Equals",
                  (testing::State{
                      .display = "0.5", .label = "=", .flags = "StartNew", .accumulator = "0.5", .pending = "="})},
        EntryCase{"ErrorStateLocksPaste", "Digit1 Divide Digit0 Equals", "5", "", std::nullopt},
        EntryCase{"ExpRefusedAfterEqualsEndsTheTyping", "Digit2 Equals", "5e3", "",
                  (testing::State{.display = "5", .accumulator = "2", .pending = "="})},
        EntryCase{"ZeroMantissaTakesNoExponent", "", "0e5", "", (testing::State{})},
        EntryCase{"IntoAnOpenExponentField", "Digit2 Exponent", "1", "",
                  (testing::State{.display = "2E+001", .flags = "ExponentMode"})},
        EntryCase{"ManyLeadingZeros", "", kManyZerosThenSeven.c_str(), "", (testing::State{.display = "7"})},
        EntryCase{"ManyZerosAfterATypedNumber", "Digit1 Digit2", kManyZeros.c_str(), "",
                  (testing::State{.display = "120000000000000", .flags = "DisplayFull"})},
        EntryCase{"ManyZerosAfterAResult", "Digit6 Multiply Digit7 Equals", kManyZeros.c_str(), "",
                  (testing::State{.accumulator = "42", .pending = "="})},
        EntryCase{"ExponentOfManyLeadingZeros", "", kExponentOfManyZeros.c_str(), "",
                  (testing::State{.display = "1E+005", .flags = "ExponentMode"})},
        EntryCase{"FractionBeyondTheDisplay", "", kLongFraction.c_str(), "",
                  (testing::State{.display = "0.000000000000000", .flags = "HasPoint DisplayFull"})},
        EntryCase{"SecondExponentEndsTheTyping", "Digit2 Exponent Digit1", "3e5", "",
                  (testing::State{.display = "2E+013", .flags = "ExponentMode"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarnel
