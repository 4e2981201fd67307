// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/keyboard_map.h"

#include <gtest/gtest.h>

#include "play.h"

namespace quarnel::testing {
namespace {

// A fixture on which every operation shows: a pending "+", a typed "3".
constexpr const char* kFixture = "C2 CAdd C3";

struct KeyCase {
    int code;
    const char* same;  // the commands the key stands for
};
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << "code " << c.code; }

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, RunsWhatItsButtonOrModeControlRuns) {
    ScriptSession byKey(3), byClick(3), untouched(3);
    byKey.host.clock = byClick.host.clock = untouched.host.clock = 100;
    Play(byKey, kFixture);
    Play(byClick, kFixture);
    Play(untouched, kFixture);
    Play(byKey, "key " + std::to_string(GetParam().code));
    Play(byClick, GetParam().same);
    EXPECT_EQ(byKey.StateLine(), byClick.StateLine());
    EXPECT_NE(byKey.StateLine(), untouched.StateLine()) << "the key did nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, KeyMap,
    ::testing::Values(KeyCase{43, "CAdd"}, KeyCase{45, "CSubstract"}, KeyCase{42, "CMultiply"}, KeyCase{47, "CDivide"},
                      KeyCase{0xD7, "CMultiply"}, KeyCase{0xF7, "CDivide"}, KeyCase{0x131, "OInverse"},
                      KeyCase{0x130, "OInverse"}, KeyCase{61, "CEqual"}, KeyCase{94, "CPower"},
                      KeyCase{37, "CPercentage"}, KeyCase{46, "CDot"}, KeyCase{8, "CBack"}, KeyCase{66, "CBack"},
                      KeyCase{98, "CBack"}, KeyCase{35, "CRandom"}, KeyCase{38, "CAND"}, KeyCase{99, "CCosine"},
                      KeyCase{67, "CCosine"}, KeyCase{115, "CSine"}, KeyCase{83, "CSine"}, KeyCase{116, "CTangen"},
                      KeyCase{84, "CTangen"}, KeyCase{105, "OInverse"}, KeyCase{73, "OInverse"}, KeyCase{82, "ORadian"},
                      KeyCase{114, "ORadian"}, KeyCase{76, "CLog"}, KeyCase{108, "CLog"}, KeyCase{78, "CNaturalLog"},
                      KeyCase{110, "CNaturalLog"}, KeyCase{69, "CExponent"}, KeyCase{101, "CExponent"},
                      KeyCase{70, "CFactorial"}, KeyCase{102, "CFactorial"}, KeyCase{65, "CAbsolute"},
                      KeyCase{97, "CAbsolute"}, KeyCase{80, "CPi"}, KeyCase{112, "CPi"}, KeyCase{79, "COneDivide"},
                      KeyCase{111, "COneDivide"}, KeyCase{72, "OHyperbolic"}, KeyCase{104, "OHyperbolic"},
                      KeyCase{48, "C0"}, KeyCase{49, "C1"}, KeyCase{50, "C2"}, KeyCase{51, "C3"}, KeyCase{52, "C4"},
                      KeyCase{53, "C5"}, KeyCase{54, "C6"}, KeyCase{55, "C7"}, KeyCase{56, "C8"}, KeyCase{57, "C9"}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST(KeyMap, DegreeKeysSelectDegAgainAfterRad) {
    for (const char* code : {"key 68", "key 100"}) {
        ScriptSession session;
        Play(session, "ORadian");
        Play(session, code);
        EXPECT_EQ(StateOf(session).modes, "Deg");
        Play(session, code);  // Deg already selected: nothing changes
        EXPECT_EQ(StateOf(session).modes, "Deg");
    }
}

TEST(KeyMap, OtherCodesDoNothing) {
    for (int code : {0, 13, 27, 32, 120, 88, 9, 127, 241, 246, 0x263, 0xFFFF}) {
        ScriptSession session;
        Play(session, kFixture);
        const std::string before = session.StateLine();
        Play(session, "key " + std::to_string(code));
        EXPECT_EQ(session.StateLine(), before) << code;
    }
}

TEST(KeyMap, CommaIsThePointOnlyWhereTheLocaleWritesADecimalComma) {
    for (const bool decimalComma : {true, false}) {
        ScriptSession session;
        Play(session, "C1");
        KeyPressed(session.calculator, ',', decimalComma);
        Play(session, "C5");
        KeyPressed(session.calculator, '.', decimalComma);  // the point key works in both
        Play(session, "key 53");
        EXPECT_EQ(session.calculator.Display(), decimalComma ? "1.55" : "15.5") << decimalComma;
    }
}

TEST(KeyMap, ModeKeysStoreOnlyZeroOrOne) {
    ScriptSession session;
    session.host.inverse = 5;
    session.host.hyperbolic = -1;
    Play(session, "key 73 key 72");
    EXPECT_EQ(StateOf(session).modes, "Deg Inv Hyp");
    Play(session, "key 105 key 104");
    EXPECT_EQ(StateOf(session).modes, "Deg");
}

TEST(KeyMap, KeysInTheErrorStateActLikeTheirClicks) {
    ScriptSession session;
    Play(session, "C1 CDivide C0 CEqual");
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

TEST(KeyHint, NamesTheKeysOfAButtonOrNone) {
    EXPECT_EQ(KeyHint("CDivide"), "/");
    EXPECT_EQ(KeyHint("CMultiply"), "*");
    EXPECT_EQ(KeyHint("CSine"), "S");
    EXPECT_EQ(KeyHint("CCosine"), "C");
    EXPECT_EQ(KeyHint("CAbsolute"), "A");
    EXPECT_EQ(KeyHint("CBack"), "Backspace, B");
    EXPECT_EQ(KeyHint("CBack", "Rücktaste"), "Rücktaste, B");
    EXPECT_EQ(KeyHint("C7"), "7");
    EXPECT_EQ(KeyHint("CPower"), "^");
    EXPECT_EQ(KeyHint("CDot"), ".");
    EXPECT_EQ(KeyHint("CDot", "Backspace", "Comma"), "., Comma");
    EXPECT_EQ(KeyHint("CAdd", "Backspace", "Comma"), "+");
    for (const char* none : {"CNOT", "COR", "CXOR", "CRoot", "CSquare", "CAntiLog", "CAntiNaturalLog", "CSign",
                             "CClear", "CClearAll", "COff"}) {
        EXPECT_EQ(KeyHint(none), "") << none;
    }
}

}  // namespace
}  // namespace quarnel
