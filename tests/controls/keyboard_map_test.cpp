// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/keyboard_map.h"

#include <gtest/gtest.h>

#include "play.h"

namespace quarnel::testing {
namespace {

// A fixture on which every operation shows: a pending "+", a typed "3".
constexpr const char* kFixture = "Digit2 Add Digit3";

// The pair is a claim of equivalence: feeding the code must leave the calculator as the named
// script does. No expected state is written down, so a change in what a button does needs no
// change here.
struct KeyCase {
    int code;
    const char* same;  // the commands the key stands for
};
// GoogleTest prints the parameter through this in failure messages; otherwise it would show the
// raw bytes, pointer included.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << "code " << c.code; }

// Inside quarnel::testing the plain name testing means this project's namespace, so GoogleTest's
// needs the leading colons.
class KeyMap : public ::testing::TestWithParam<KeyCase> {};

// The three sessions start alike and differ only in their last step. The third takes no such step
// and guards against a row whose key and command both do nothing, which the equality alone would
// let pass.
TEST_P(KeyMap, RunsWhatItsButtonOrModeControlRuns) {
    ScriptSession byKey(3), byClick(3), untouched(3);
    // One clock value for all three, so that nothing that depends on the time can make the state
    // lines differ.
    byKey.host.clock = byClick.host.clock = untouched.host.clock = 100;
    Play(byKey, kFixture);
    Play(byClick, kFixture);
    Play(untouched, kFixture);
    Play(byKey, "key " + std::to_string(GetParam().code));
    Play(byClick, GetParam().same);
    EXPECT_EQ(byKey.StateLine(), byClick.StateLine());
    EXPECT_NE(byKey.StateLine(), untouched.StateLine()) << "the key did nothing";
}

// Letters come in both cases, 32 apart: 67 and 99 are both Cosine. The codes 68 and 100 select
// Deg, which is already on in a new session, so they would fail the check that something changed
// and have their own test below. The test name is built from the code, and GoogleTest wants names
// unique, so a code can stand here only once.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, KeyMap,
    ::testing::Values(KeyCase{43, "Add"}, KeyCase{45, "Subtract"}, KeyCase{42, "Multiply"}, KeyCase{47, "Divide"},
                      KeyCase{0xD7, "Multiply"}, KeyCase{0xF7, "Divide"}, KeyCase{0x131, "Inverse"},
                      KeyCase{0x130, "Inverse"}, KeyCase{61, "Equals"}, KeyCase{94, "Power"}, KeyCase{37, "Percent"},
                      KeyCase{46, "Point"}, KeyCase{8, "Backspace"}, KeyCase{66, "Backspace"}, KeyCase{98, "Backspace"},
                      KeyCase{35, "Random"}, KeyCase{38, "And"}, KeyCase{99, "Cosine"}, KeyCase{67, "Cosine"},
                      KeyCase{115, "Sine"}, KeyCase{83, "Sine"}, KeyCase{116, "Tangent"}, KeyCase{84, "Tangent"},
                      KeyCase{105, "Inverse"}, KeyCase{73, "Inverse"}, KeyCase{82, "Radians"}, KeyCase{114, "Radians"},
                      KeyCase{76, "Log"}, KeyCase{108, "Log"}, KeyCase{78, "NaturalLog"}, KeyCase{110, "NaturalLog"},
                      KeyCase{69, "Exponent"}, KeyCase{101, "Exponent"}, KeyCase{70, "Factorial"},
                      KeyCase{102, "Factorial"}, KeyCase{65, "Absolute"}, KeyCase{97, "Absolute"}, KeyCase{80, "Pi"},
                      KeyCase{112, "Pi"}, KeyCase{79, "Reciprocal"}, KeyCase{111, "Reciprocal"},
                      KeyCase{72, "Hyperbolic"}, KeyCase{104, "Hyperbolic"}, KeyCase{48, "Digit0"},
                      KeyCase{49, "Digit1"}, KeyCase{50, "Digit2"}, KeyCase{51, "Digit3"}, KeyCase{52, "Digit4"},
                      KeyCase{53, "Digit5"}, KeyCase{54, "Digit6"}, KeyCase{55, "Digit7"}, KeyCase{56, "Digit8"},
                      KeyCase{57, "Digit9"}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// Rad has to be selected first, as a new session starts in Deg and the key's effect would not
// show. Each key gets its own session so the second cannot profit from the first.
TEST(KeyMap, DegreeKeysSelectDegAgainAfterRad) {
    for (const char* code : {"key 68", "key 100"}) {
        ScriptSession session;
        Play(session, "Radians");
        Play(session, code);
        EXPECT_EQ(StateOf(session).modes, "Deg");
        Play(session, code);  // Deg already selected: nothing changes
        EXPECT_EQ(StateOf(session).modes, "Deg");
    }
}

// The fixture leaves an operator pending and a digit typed, so a stray code that ended the entry,
// cleared it or ran the addition would change the state line.
TEST(KeyMap, OtherCodesDoNothing) {
    for (int code : {0, 13, 27, 32, 120, 88, 9, 127, 241, 246, 0x263, 0xFFFF}) {
        ScriptSession session;
        Play(session, kFixture);
        const std::string before = session.StateLine();
        Play(session, "key " + std::to_string(code));
        EXPECT_EQ(session.StateLine(), before) << code;
    }
}

// With a decimal comma the keys give 1, point, 5, then a second point that a number with one
// already ignores, then 5: "1.55". Without it the comma does nothing, so the digits run on to 15
// and the later point makes "15.5".
TEST(KeyMap, CommaIsThePointOnlyWhereTheLocaleWritesADecimalComma) {
    for (const bool decimalComma : {true, false}) {
        ScriptSession session;
        Play(session, "Digit1");
        // Called directly because the key steps of these scripts carry a code but no locale flag.
        KeyPressed(session.calculator, ',', decimalComma);
        Play(session, "Digit5");
        KeyPressed(session.calculator, '.', decimalComma);  // the point key works in both
        Play(session, "key 53");
        EXPECT_EQ(session.calculator.Display(), decimalComma ? "1.55" : "15.5") << decimalComma;
    }
}

// The host starts with values that are neither 0 nor 1. One press must still switch each mode on
// and the next switch it off; a plain logical negation would turn 5 into 0 and fail the first
// check.
TEST(KeyMap, ModeKeysStoreOnlyZeroOrOne) {
    ScriptSession session;
    session.host.inverse = 5;
    session.host.hyperbolic = -1;
    Play(session, "key 73 key 72");
    EXPECT_EQ(StateOf(session).modes, "Deg Inv Hyp");
    Play(session, "key 105 key 104");
    EXPECT_EQ(StateOf(session).modes, "Deg");
}

// Dividing by zero locks entry: digit, operator, function, constant, Backspace and exponent keys
// must leave the state line alone. The mode keys still work there, hence "Rad Inv" at the end.
TEST(KeyMap, KeysInTheErrorStateActLikeTheirClicks) {
    ScriptSession session;
    Play(session, "Digit1 Divide Digit0 Equals");
    const std::string locked = session.StateLine();
    Play(session, "key 53 key 43 key 115 key 112 key 8 key 69");
    EXPECT_EQ(session.StateLine(), locked);
    Play(session, "key 105 key 114");
    EXPECT_EQ(StateOf(session).modes, "Rad Inv");
}

}  // namespace
}  // namespace quarnel::testing

namespace quarnel {
namespace {

// The second argument replaces the word for Backspace and the third names the comma as a further
// key for Point; buttons that have neither key ignore them, as Add shows. A letter key is given
// once, in upper case, though both cases work.
TEST(KeyHint, NamesTheKeysOfAButtonOrNone) {
    EXPECT_EQ(KeyHint("Divide"), "/");
    EXPECT_EQ(KeyHint("Multiply"), "*");
    EXPECT_EQ(KeyHint("Sine"), "S");
    EXPECT_EQ(KeyHint("Cosine"), "C");
    EXPECT_EQ(KeyHint("Absolute"), "A");
    EXPECT_EQ(KeyHint("Backspace"), "Backspace, B");
    EXPECT_EQ(KeyHint("Backspace", "Rücktaste"), "Rücktaste, B");
    EXPECT_EQ(KeyHint("Digit7"), "7");
    EXPECT_EQ(KeyHint("Power"), "^");
    EXPECT_EQ(KeyHint("Point"), ".");
    EXPECT_EQ(KeyHint("Point", "Backspace", "Comma"), "., Comma");
    EXPECT_EQ(KeyHint("Add", "Backspace", "Comma"), "+");
    // These buttons have no key, and the hint is then an empty string rather than a placeholder.
    for (const char* none : {"Not", "Or", "Xor", "SquareRoot", "Square", "PowerOfTen", "PowerOfE", "ChangeSign",
                             "ClearEntry", "AllClear", "Off"}) {
        EXPECT_EQ(KeyHint(none), "") << none;
    }
}

}  // namespace
}  // namespace quarnel
