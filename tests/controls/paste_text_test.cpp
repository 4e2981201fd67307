// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/paste_text.h"

#include <gtest/gtest.h>

#include <string>

#include "play.h"

namespace quarnel {
namespace {

using testing::Play;

struct KeysCase {
    const char* name;
    const char* text;
    const char* keys;  // "refused" for no number
    const char* decimal = ".";
    const char* group = ",";
};
std::ostream& operator<<(std::ostream& out, const KeysCase& c) { return out << c.name; }

std::string Joined(const std::optional<std::vector<std::string_view>>& keys) {
    if (!keys) return "refused";
    std::string joined;
    for (const std::string_view key : *keys) joined += (joined.empty() ? "" : " ") + std::string(key);
    return joined;
}

class PasteKeysTable : public ::testing::TestWithParam<KeysCase> {};

TEST_P(PasteKeysTable, TypesTheNumberOrNothing) {
    const KeysCase& c = GetParam();
    EXPECT_EQ(Joined(PasteKeys(c.text, c.decimal, c.group)), c.keys) << '"' << c.text << '"';
}

// U+202F, the narrow no-break space that groups French digits.
#define NNBSP "\xE2\x80\xAF"

INSTANTIATE_TEST_SUITE_P(
    Paste, PasteKeysTable,
    ::testing::Values(
        KeysCase{"Plain", "12.5", "C1 C2 CDot C5"},
        KeysCase{"BlanksAndNewlineTrimmed", " \t-3.5e2 \n", "C3 CDot C5 CSign CExponent C2"},
        KeysCase{"PlusSignsTypeNothing", "+5E+7", "C5 CExponent C7"},
        KeysCase{"NegativeExponent", "1e-5", "C1 CExponent CSign C5"}, KeysCase{"TrailingPoint", "5.", "C5 CDot"},
        KeysCase{"LeadingPoint", ".5", "CDot C5"}, KeysCase{"LeadingZerosTypedAsTheyStand", "007", "C0 C0 C7"},
        KeysCase{"LongExponentOfLeadingZeros", "1e0293", "C1 CExponent C0 C2 C9 C3"},
        KeysCase{"EnglishGroups", "1,234,567.5", "C1 C2 C3 C4 C5 C6 C7 CDot C5"},
        KeysCase{"EnglishCommaIsAGroupSeparator", "1,5", "C1 C5"},
        KeysCase{"GermanGroupsAndComma", "-1.234,5", "C1 C2 C3 C4 CDot C5 CSign", ",", "."},
        KeysCase{"GermanPointWithoutCommaIsThePoint", "12.5", "C1 C2 CDot C5", ",", "."},
        KeysCase{"GermanComma", "12,5", "C1 C2 CDot C5", ",", "."},
        KeysCase{"FrenchNarrowSpaceGroups", "1" NNBSP "234,5", "C1 C2 C3 C4 CDot C5", ",", NNBSP},
        KeysCase{"FrenchPoint", "0.25", "C0 CDot C2 C5", ",", NNBSP},
        KeysCase{"NoGroupSeparator", "1234", "C1 C2 C3 C4", ".", ""}, KeysCase{"Empty", "", "refused"},
        KeysCase{"OnlyBlanks", " \n ", "refused"}, KeysCase{"Letters", "abc", "refused"},
        KeysCase{"LonePoint", ".", "refused"}, KeysCase{"LoneSign", "-", "refused"},
        KeysCase{"TwoSigns", "--1", "refused"}, KeysCase{"TwoPoints", "1.2.3", "refused"},
        KeysCase{"BlankInside", "1 2", "refused"}, KeysCase{"ExponentWithoutDigits", "1e", "refused"},
        KeysCase{"ExponentOnlySign", "1e+", "refused"}, KeysCase{"ExponentWithoutMantissa", "e5", "refused"},
        KeysCase{"PointInExponent", "1e5.0", "refused"}, KeysCase{"Hexadecimal", "0x10", "refused"},
        KeysCase{"TrailingText", "12 apples", "refused"}, KeysCase{"ExponentAbove293", "1e294", "refused"},
        KeysCase{"NegativeExponentAbove293", "1e-300", "refused"},
        KeysCase{"ExponentBeyondAnyInteger", "1e99999999999999999999", "refused"},
        KeysCase{"PointAndCommaUnderEnglish", "1.5,5", "C1 CDot C5 C5"},
        KeysCase{"CommaAndPointUnderFrench", "1,5.5", "refused", ",", NNBSP}),
    [](const auto& info) { return std::string(info.param.name); });

// The clipboard text entered into a calculator prepared by a key script,
// then more keys; the state line afterwards.
struct EntryCase {
    const char* name;
    const char* before;
    const char* text;
    const char* after;
    const char* state;
};
std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.name; }

class PasteTextTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PasteTextTable, EntersAsTyped) {
    const EntryCase& c = GetParam();
    ScriptSession session;
    Play(session, c.before);
    const std::string unchanged = session.StateLine();
    const bool accepted = PasteText(session.calculator, c.text, ".", ",");
    Play(session, c.after);
    const std::string expected = std::string(c.state) == "unchanged" ? unchanged : c.state;
    EXPECT_EQ(session.StateLine(), expected) << c.before << " | \"" << c.text << "\" | " << c.after;
    EXPECT_EQ(accepted, PasteKeys(c.text, ".", ",").has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Paste, PasteTextTable,
    ::testing::Values(
        EntryCase{"Fraction", "", "12.5", "", "12.5\t\tTerminal 14\t010000\t0\t+\tD00"},
        EntryCase{"NegativeWithExponent", "", "  -3.5e2 ", "", "-3.5E+002\t\tTerminal 14\t010100\t0\t+\tD00"},
        EntryCase{"NoNumberChangesNothing", "C7 CMultiply", "abc", "", "unchanged"},
        EntryCase{"ReplacesTheOperandAfterAnOperator", "C1 C2 CDot C5 CAdd", "2", "CEqual",
                  "14.5\t=\tTerminal 14\t100000\t14.5\t=\tD00"},
        EntryCase{"ReplacesAResult", "C6 CMultiply C7 CEqual", "0.5", "", "0.5\t\tTerminal 14\t010000\t42\t=\tD00"},
        EntryCase{"ExtendsTheNumberBeingTyped", "C1 C2", "34", "", "1234\t\tTerminal 14\t000000\t0\t+\tD00"},
        EntryCase{"LeadingZerosGoAsWhenTyped", "", "007", "", "7\t\tTerminal 14\t000000\t0\t+\tD00"},
        EntryCase{"ZerosBehindThePointStay", "", "0.50", "", "0.50\t\tTerminal 14\t010000\t0\t+\tD00"},
        EntryCase{"SignNormalisesAsTyped", "", "-0.50", "", "-0.5\t\tTerminal 14\t010000\t0\t+\tD00"},
        EntryCase{"MantissaStopsAtFifteenDigits", "", "12345678901234567890", "",
                  "123456789012345\t\tTerminal 14\t000010\t0\t+\tD00"},
        EntryCase{"ExponentAfterAFullMantissa", "", "123456789012345678e3", "",
                  "123456789012345E+003\t\tTerminal 14\t000100\t0\t+\tD00"},
        EntryCase{"Exponent293", "", "1.5e293", "", "1.5E+293\t\tTerminal 14\t010100\t0\t+\tD00"},
        EntryCase{"ExponentAbove293ChangesNothing", "C4", "1.5e294", "", "unchanged"},
        EntryCase{"ExponentOfLeadingZeros", "", "1e-0005", "", "1E-005\t\tTerminal 14\t000100\t0\t+\tD00"},
        EntryCase{"ArmedFunctionStaysArmed", "CSine", "30", "", "30\tsin\tTerminal 14\t000000\t0\t+\tD00"},
        EntryCase{"ArmedFunctionTakesThePastedArgument", "CSine", "30", "CEqual",
                  "0.5\t=\tTerminal 14\t100000\t0.5\t=\tD00"},
        EntryCase{"ErrorStateLocksPaste", "C1 CDivide C0 CEqual", "5", "", "unchanged"},
        EntryCase{"ExpRefusedAfterEqualsEndsTheTyping", "C2 CEqual", "5e3", "", "5\t\tTerminal 14\t000000\t2\t=\tD00"},
        EntryCase{"ZeroMantissaTakesNoExponent", "", "0e5", "", "0\t\tTerminal 14\t000000\t0\t+\tD00"},
        EntryCase{"IntoAnOpenExponentField", "C2 CExponent", "1", "", "2E+001\t\tTerminal 14\t000100\t0\t+\tD00"},
        EntryCase{"SecondExponentEndsTheTyping", "C2 CExponent C1", "3e5", "",
                  "2E+013\t\tTerminal 14\t000100\t0\t+\tD00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarnel
