// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "play.h"

namespace quarnel::testing {
namespace {

class PrefixFunction : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(PrefixFunction, AppliesToTheNextNumber) { ExpectDisplayAndLabel(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Degrees, PrefixFunction,
    ::testing::Values(ScriptCase{"Sin30", "CSine C3 C0 CEqual", "0.5", "="},
                      ScriptCase{"Sin180", "CSine C1 C8 C0 CEqual", "0", "="},
                      ScriptCase{"SinMinus360", "CSine C3 C6 C0 CSign CEqual", "0", "="},
                      ScriptCase{"Sin90", "CSine C9 C0 CEqual", "1", "="},
                      ScriptCase{"SinOutOfRange", "CSine C3 C0 C0 C0 C0 C0 C0 C0 C0 C0 CEqual", "- E -", ""},
                      ScriptCase{"SinNotWholeIsComputed", "CSine C1 C8 C0 CDot C5 CEqual", "-0.00872653549837371", "="},
                      ScriptCase{"Cos60", "CCosine C6 C0 CEqual", "0.5", "="},
                      ScriptCase{"Cos90", "CCosine C9 C0 CEqual", "0", "="},
                      ScriptCase{"Cos270", "CCosine C2 C7 C0 CEqual", "0", "="},
                      ScriptCase{"CosMinus90", "CCosine C9 C0 CSign CEqual", "0", "="},
                      ScriptCase{"Cos180", "CCosine C1 C8 C0 CEqual", "-1", "="},
                      ScriptCase{"Tan45", "CTangen C4 C5 CEqual", "1", "="},
                      ScriptCase{"Tan90Refused", "CTangen C9 C0 CEqual", "- E -", ""},
                      ScriptCase{"TanMinus270Refused", "CTangen C2 C7 C0 CSign CEqual", "- E -", ""},
                      ScriptCase{"Tan180", "CTangen C1 C8 C0 CEqual", "0", "="},
                      ScriptCase{"Tan90Point5Computed", "CTangen C9 C0 CDot C5 CEqual", "-114.588650129312", "="},
                      ScriptCase{"ArcSin1", "OInverse CSine C1 CEqual", "90", "="},
                      ScriptCase{"ArcSinMinus1", "OInverse CSine C1 CSign CEqual", "-90", "="},
                      ScriptCase{"ArcSinHalf", "OInverse CSine C0 CDot C5 CEqual", "30", "="},
                      ScriptCase{"ArcSin2", "OInverse CSine C2 CEqual", "- E -", ""},
                      ScriptCase{"ArcCos1", "OInverse CCosine C1 CEqual", "0", "="},
                      ScriptCase{"ArcCosMinus1", "OInverse CCosine C1 CSign CEqual", "180", "="},
                      ScriptCase{"ArcCosHalf", "OInverse CCosine C0 CDot C5 CEqual", "60", "="},
                      ScriptCase{"ArcCosMinusHalf", "OInverse CCosine C0 CDot C5 CSign CEqual", "120", "="},
                      ScriptCase{"ArcTan1", "OInverse CTangen C1 CEqual", "45", "="},
                      ScriptCase{"ArcTanMinus1", "OInverse CTangen C1 CSign CEqual", "135", "="},
                      ScriptCase{"ArcTan0", "OInverse CTangen C0 CEqual", "0", "="}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Radians, PrefixFunction,
    ::testing::Values(
        ScriptCase{"SinOfPiText", "ORadian CSine CPi CEqual", "0", "="},
        ScriptCase{"SinOfTypedPi", "ORadian CSine C3 CDot C1 C4 C1 C5 C9 C2 C6 C5 C3 C5 C8 C9 C7 C9 CEqual",
                   "3.23108914886517E-15", "="},
        ScriptCase{"CosHalfPi", "ORadian CCosine C1 CDot C5 C7 C0 C7 C9 C6 C3 C2 C6 C7 C9 C4 C9 CEqual", "0", "="},
        ScriptCase{"CosThreeHalfPi", "ORadian CCosine C4 CDot C7 C1 C2 C3 C8 C8 C9 C8 C0 C3 C8 C4 C6 C9 CEqual", "0",
                   "="},
        ScriptCase{"CosPiIsComputed", "ORadian CCosine CPi CEqual", "-1", "="},
        ScriptCase{"TanHalfPiRefused", "ORadian CTangen C1 CDot C5 C7 C0 C7 C9 C6 C3 C2 C6 C7 C9 C4 C9 CEqual", "- E -",
                   ""},
        ScriptCase{"TanOfPiText", "ORadian CTangen CPi CEqual", "0", "="},
        ScriptCase{"CosOutOfRange", "ORadian CCosine C1 CExponent C2 C0 CEqual", "- E -", ""},
        ScriptCase{"ArcSin1", "ORadian OInverse CSine C1 CEqual", "1.5707963267949", "="},
        ScriptCase{"ArcSinMinus1", "ORadian OInverse CSine C1 CSign CEqual", "-1.5707963267949", "="},
        ScriptCase{"ArcCosMinus1", "ORadian OInverse CCosine C1 CSign CEqual", "3.14159265358979", "="},
        ScriptCase{"ArcTan1", "ORadian OInverse CTangen C1 CEqual", "0.785398163397448", "="},
        ScriptCase{"ArcTanMinus1", "ORadian OInverse CTangen C1 CSign CEqual", "2.35619449019234", "="}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EitherMode, PrefixFunction,
    ::testing::Values(
        ScriptCase{"Log1000", "CLog C1 C0 C0 C0 CEqual", "3", "="}, ScriptCase{"Log0", "CLog C0 CEqual", "- E -", ""},
        ScriptCase{"Ln0", "CNaturalLog C0 CEqual", "- E -", ""},
        ScriptCase{"LnOfE", "CNaturalLog C2 CDot C7 C1 C8 C2 C8 C1 C8 C2 C8 C4 C5 C9 C0 C5 CEqual", "1", "="},
        ScriptCase{"Root16", "CRoot C1 C6 CEqual", "4", "="}, ScriptCase{"Root0", "CRoot C0 CEqual", "0", "="},
        ScriptCase{"RootShowsItsGlyph", "CRoot", "0", " \xE2\x88\x9A "},
        ScriptCase{"RootOfNegative", "CRoot C4 CSign CEqual", "- E -", ""},
        ScriptCase{"Absolute", "CAbsolute C2 CDot C5 CSign CEqual", "2.5", "="},
        ScriptCase{"AbsoluteShowsItsGlyph", "CAbsolute", "0", "\xE2\x94\x82x\xE2\x94\x82"},
        ScriptCase{"Not5", "CNOT C5 CEqual", "-6", "="}, ScriptCase{"NotMinus1", "CNOT C1 CSign CEqual", "0", "="},
        ScriptCase{"NotTieDown", "CNOT C2 CDot C5 CEqual", "-3", "="},
        ScriptCase{"NotTieUp", "CNOT C3 CDot C5 CEqual", "-5", "="},
        ScriptCase{"NotOutOfRange", "CNOT C3 C0 C0 C0 C0 C0 C0 C0 C0 C0 CEqual", "- E -", ""},
        ScriptCase{"PowerOfTen", "CAntiLog C3 CEqual", "1000", "="},
        ScriptCase{"PowerOfTenShowsItsGlyph", "CAntiLog", "0", "10\xE2\x81\xBF"},
        ScriptCase{"PowerOfTenOverflow", "CAntiLog C4 C0 C0 CEqual", "- E -", ""},
        ScriptCase{"Exponential", "CAntiNaturalLog C1 CEqual", "2.71828182845905", "="},
        ScriptCase{"ExponentialShowsItsGlyph", "CAntiNaturalLog", "0", "e\xE2\x81\xBF"},
        ScriptCase{"Power", "C2 CPower C1 C0 CEqual", "1024", "="},
        ScriptCase{"PowerShowsItsGlyph", "C2 CPower", "0", "x\xE2\x81\xBF"},
        ScriptCase{"PowerZeroToZeroRefused", "C0 CPower C0 CEqual", "- E -", ""},
        ScriptCase{"PowerZeroToFive", "C0 CPower C5 CEqual", "0", "="},
        ScriptCase{"PowerZeroToNegative", "C0 CPower C1 CSign CEqual", "- E -", ""},
        ScriptCase{"PowerNegativeBaseRoot", "C8 CSign CPower C0 CDot C5 CEqual", "- E -", ""},
        ScriptCase{"PowerNegativeBaseWhole", "C2 CSign CPower C3 CEqual", "-8", "="},
        ScriptCase{"PowerOverflow", "C1 C0 CPower C4 C0 C0 CEqual", "- E -", ""},
        ScriptCase{"SinH0", "OHyperbolic CSine C0 CEqual", "0", "="},
        ScriptCase{"SinH1", "OHyperbolic CSine C1 CEqual", "1.1752011936438", "="},
        ScriptCase{"CosH0", "OHyperbolic CCosine C0 CEqual", "1", "="},
        ScriptCase{"CosH1", "OHyperbolic CCosine C1 CEqual", "1.54308063481524", "="},
        ScriptCase{"TanH0", "OHyperbolic CTangen C0 CEqual", "0", "="},
        ScriptCase{"TanH1", "OHyperbolic CTangen C1 CEqual", "0.761594155955765", "="},
        ScriptCase{"SinH1000Overflows", "OHyperbolic CSine C1 C0 C0 C0 CEqual", "- E -", ""},
        ScriptCase{"CosH1000Overflows", "OHyperbolic CCosine C1 C0 C0 C0 CEqual", "- E -", ""},
        ScriptCase{"ArcCosH1", "OHyperbolic OInverse CCosine C1 CEqual", "0", "="},
        ScriptCase{"ArcCosHHalf", "OHyperbolic OInverse CCosine C0 CDot C5 CEqual", "- E -", ""},
        ScriptCase{"ArcCosHMinus2", "OHyperbolic OInverse CCosine C2 CSign CEqual", "- E -", ""},
        ScriptCase{"ArcTanHHalf", "OHyperbolic OInverse CTangen C0 CDot C5 CEqual", "0.549306144334055", "="},
        ScriptCase{"ArcTanH1", "OHyperbolic OInverse CTangen C1 CEqual", "- E -", ""},
        ScriptCase{"ArcTanHMinus1", "OHyperbolic OInverse CTangen C1 CSign CEqual", "- E -", ""},
        ScriptCase{"ArcSinH1", "OHyperbolic OInverse CSine C1 CEqual", "0.881373587019543", "="}),
    CaseName);

// Where the formula overflows but the value exists, the value is shown.
INSTANTIATE_TEST_SUITE_P(
    FiniteValuesOfOverflowingFormulas, PrefixFunction,
    ::testing::Values(ScriptCase{"TanH1000", "OHyperbolic CTangen C1 C0 C0 C0 CEqual", "1", "="},
                      ScriptCase{"TanHMinus1000", "OHyperbolic CTangen C1 C0 C0 C0 CSign CEqual", "-1", "="},
                      ScriptCase{"ArcSinHLargeNegative",
                                 "OHyperbolic OInverse CSine C1 C0 C0 C0 C0 C0 C0 C0 C0 CSign CEqual",
                                 "-19.1138279245123", "="},
                      ScriptCase{"ArcSinHSquareOverflows", "OHyperbolic OInverse CSine C1 CExponent C2 C0 C0 CEqual",
                                 "461.210165779369", "="},
                      ScriptCase{"ArcCosHSquareOverflows", "OHyperbolic OInverse CCosine C1 CExponent C2 C0 C0 CEqual",
                                 "461.210165779369", "="}),
    CaseName);

struct TokenCase {
    const char* name;
    const char* modes;
    const char* button;
    const char* token;
};
std::ostream& operator<<(std::ostream& out, const TokenCase& c) { return out << c.name; }

class TrigonometricToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TrigonometricToken, FollowsTheHypAndInvBoxes) {
    ScriptSession session;
    Play(session, GetParam().modes);
    Play(session, GetParam().button);
    EXPECT_EQ(session.calculator.Label().text, GetParam().token);
    EXPECT_EQ(StateOf(session).font, "Terminal 14");
}

INSTANTIATE_TEST_SUITE_P(
    AllTwelve, TrigonometricToken,
    ::testing::Values(TokenCase{"Sin", "", "CSine", "sin"}, TokenCase{"ArcSin", "OInverse", "CSine", "sin~"},
                      TokenCase{"SinH", "OHyperbolic", "CSine", "sinh"},
                      TokenCase{"ArcSinH", "OHyperbolic OInverse", "CSine", "sh~"},
                      TokenCase{"Cos", "", "CCosine", "cos"}, TokenCase{"ArcCos", "OInverse", "CCosine", "cos~"},
                      TokenCase{"CosH", "OHyperbolic", "CCosine", "cosh"},
                      TokenCase{"ArcCosH", "OInverse OHyperbolic", "CCosine", "ch~"},
                      TokenCase{"Tan", "", "CTangen", "tan"}, TokenCase{"ArcTan", "OInverse", "CTangen", "tan~"},
                      TokenCase{"TanH", "OHyperbolic", "CTangen", "tanh"},
                      TokenCase{"ArcTanH", "OHyperbolic OInverse", "CTangen", "th~"},
                      TokenCase{"UncheckedAgain", "OInverse OInverse", "CSine", "sin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefixFunction, RefusalKeepsTheChainAsItWas) {
    ScriptSession session;
    Play(session, "C2 CAdd CTangen C9 C0 CEqual");
    EXPECT_EQ(StateOf(session), (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "2"}));
}

TEST(PrefixFunction, PowerBaseIsTakenWhenThePowerKeyIsPressed) {
    ScriptSession session;
    Play(session, "C3 CPower C2");
    EXPECT_EQ(session.calculator.PowerBase, 3);
    Play(session, "CEqual");
    EXPECT_EQ(session.calculator.Display(), "9");
    // In the error state the base is still taken from the display, and nothing else happens.
    Play(session, "C1 CDivide C0 CEqual CPower");
    EXPECT_EQ(session.calculator.PowerBase, 0);
    EXPECT_EQ(session.calculator.Display(), "- E -");
}

}  // namespace
}  // namespace quarnel::testing
