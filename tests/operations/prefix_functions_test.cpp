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
    ::testing::Values(
        ScriptCase{"Sin30", "Sine Digit3 Digit0 Equals", "0.5", "="},
        ScriptCase{"Sin180", "Sine Digit1 Digit8 Digit0 Equals", "0", "="},
        ScriptCase{"SinMinus360", "Sine Digit3 Digit6 Digit0 ChangeSign Equals", "0", "="},
        ScriptCase{"Sin90", "Sine Digit9 Digit0 Equals", "1", "="},
        ScriptCase{"SinOutOfRange", "Sine Digit3 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Equals",
                   "- E -", ""},
        ScriptCase{"SinNotWholeIsComputed", "Sine Digit1 Digit8 Digit0 Point Digit5 Equals", "-0.00872653549837371",
                   "="},
        ScriptCase{"Cos60", "Cosine Digit6 Digit0 Equals", "0.5", "="},
        ScriptCase{"Cos90", "Cosine Digit9 Digit0 Equals", "0", "="},
        ScriptCase{"Cos270", "Cosine Digit2 Digit7 Digit0 Equals", "0", "="},
        ScriptCase{"CosMinus90", "Cosine Digit9 Digit0 ChangeSign Equals", "0", "="},
        ScriptCase{"Cos180", "Cosine Digit1 Digit8 Digit0 Equals", "-1", "="},
        ScriptCase{"Tan45", "Tangent Digit4 Digit5 Equals", "1", "="},
        ScriptCase{"Tan90Refused", "Tangent Digit9 Digit0 Equals", "- E -", ""},
        ScriptCase{"TanMinus270Refused", "Tangent Digit2 Digit7 Digit0 ChangeSign Equals", "- E -", ""},
        ScriptCase{"Tan180", "Tangent Digit1 Digit8 Digit0 Equals", "0", "="},
        ScriptCase{"Tan90Point5Computed", "Tangent Digit9 Digit0 Point Digit5 Equals", "-114.588650129312", "="},
        ScriptCase{"ArcSin1", "Inverse Sine Digit1 Equals", "90", "="},
        ScriptCase{"ArcSinMinus1", "Inverse Sine Digit1 ChangeSign Equals", "-90", "="},
        ScriptCase{"ArcSinHalf", "Inverse Sine Digit0 Point Digit5 Equals", "30", "="},
        ScriptCase{"ArcSin2", "Inverse Sine Digit2 Equals", "- E -", ""},
        ScriptCase{"ArcCos1", "Inverse Cosine Digit1 Equals", "0", "="},
        ScriptCase{"ArcCosMinus1", "Inverse Cosine Digit1 ChangeSign Equals", "180", "="},
        ScriptCase{"ArcCosHalf", "Inverse Cosine Digit0 Point Digit5 Equals", "60", "="},
        ScriptCase{"ArcCosMinusHalf", "Inverse Cosine Digit0 Point Digit5 ChangeSign Equals", "120", "="},
        ScriptCase{"ArcTan1", "Inverse Tangent Digit1 Equals", "45", "="},
        ScriptCase{"ArcTanMinus1", "Inverse Tangent Digit1 ChangeSign Equals", "135", "="},
        ScriptCase{"ArcTan0", "Inverse Tangent Digit0 Equals", "0", "="}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Radians, PrefixFunction,
    ::testing::Values(
        ScriptCase{"SinOfPiText", "Radians Sine Pi Equals", "0", "="},
        ScriptCase{"SinOfTypedPi",
                   "Radians Sine Digit3 Point Digit1 Digit4 Digit1 Digit5 Digit9 Digit2 Digit6 Digit5 Digit3 Digit5 "
                   "Digit8 Digit9 Digit7 Digit9 Equals",
                   "3.23108914886517E-15", "="},
        ScriptCase{"CosHalfPi",
                   "Radians Cosine Digit1 Point Digit5 Digit7 Digit0 Digit7 Digit9 Digit6 Digit3 Digit2 Digit6 Digit7 "
                   "Digit9 Digit4 Digit9 Equals",
                   "0", "="},
        ScriptCase{"CosThreeHalfPi",
                   "Radians Cosine Digit4 Point Digit7 Digit1 Digit2 Digit3 Digit8 Digit8 Digit9 Digit8 Digit0 Digit3 "
                   "Digit8 Digit4 Digit6 Digit9 Equals",
                   "0", "="},
        ScriptCase{"CosPiIsComputed", "Radians Cosine Pi Equals", "-1", "="},
        ScriptCase{"TanHalfPiRefused",
                   "Radians Tangent Digit1 Point Digit5 Digit7 Digit0 Digit7 Digit9 Digit6 Digit3 Digit2 Digit6 Digit7 "
                   "Digit9 Digit4 Digit9 Equals",
                   "- E -", ""},
        ScriptCase{"TanOfPiText", "Radians Tangent Pi Equals", "0", "="},
        ScriptCase{"CosOutOfRange", "Radians Cosine Digit1 Exponent Digit2 Digit0 Equals", "- E -", ""},
        ScriptCase{"ArcSin1", "Radians Inverse Sine Digit1 Equals", "1.5707963267949", "="},
        ScriptCase{"ArcSinMinus1", "Radians Inverse Sine Digit1 ChangeSign Equals", "-1.5707963267949", "="},
        ScriptCase{"ArcCosMinus1", "Radians Inverse Cosine Digit1 ChangeSign Equals", "3.14159265358979", "="},
        ScriptCase{"ArcTan1", "Radians Inverse Tangent Digit1 Equals", "0.785398163397448", "="},
        ScriptCase{"ArcTanMinus1", "Radians Inverse Tangent Digit1 ChangeSign Equals", "2.35619449019234", "="}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EitherMode, PrefixFunction,
    ::testing::Values(
        ScriptCase{"Log1000", "Log Digit1 Digit0 Digit0 Digit0 Equals", "3", "="},
        ScriptCase{"Log0", "Log Digit0 Equals", "- E -", ""},
        ScriptCase{"Ln0", "NaturalLog Digit0 Equals", "- E -", ""},
        ScriptCase{"LnOfE",
                   "NaturalLog Digit2 Point Digit7 Digit1 Digit8 Digit2 Digit8 Digit1 Digit8 Digit2 Digit8 Digit4 "
                   "Digit5 Digit9 Digit0 Digit5 Equals",
                   "1", "="},
        ScriptCase{"Root16", "SquareRoot Digit1 Digit6 Equals", "4", "="},
        ScriptCase{"Root0", "SquareRoot Digit0 Equals", "0", "="},
        ScriptCase{"RootShowsItsGlyph", "SquareRoot", "0", " \xE2\x88\x9A "},
        ScriptCase{"RootOfNegative", "SquareRoot Digit4 ChangeSign Equals", "- E -", ""},
        ScriptCase{"Absolute", "Absolute Digit2 Point Digit5 ChangeSign Equals", "2.5", "="},
        ScriptCase{"AbsoluteShowsItsGlyph", "Absolute", "0", "\xE2\x94\x82x\xE2\x94\x82"},
        ScriptCase{"Not5", "Not Digit5 Equals", "-6", "="},
        ScriptCase{"NotMinus1", "Not Digit1 ChangeSign Equals", "0", "="},
        ScriptCase{"NotTieDown", "Not Digit2 Point Digit5 Equals", "-3", "="},
        ScriptCase{"NotTieUp", "Not Digit3 Point Digit5 Equals", "-5", "="},
        ScriptCase{"NotOutOfRange", "Not Digit3 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Equals",
                   "- E -", ""},
        ScriptCase{"PowerOfTen", "PowerOfTen Digit3 Equals", "1000", "="},
        ScriptCase{"PowerOfTenShowsItsGlyph", "PowerOfTen", "0", "10\xE2\x81\xBF"},
        ScriptCase{"PowerOfTenOverflow", "PowerOfTen Digit4 Digit0 Digit0 Equals", "- E -", ""},
        ScriptCase{"Exponential", "PowerOfE Digit1 Equals", "2.71828182845905", "="},
        ScriptCase{"ExponentialShowsItsGlyph", "PowerOfE", "0", "e\xE2\x81\xBF"},
        ScriptCase{"Power", "Digit2 Power Digit1 Digit0 Equals", "1024", "="},
        ScriptCase{"PowerShowsItsGlyph", "Digit2 Power", "0", "x\xE2\x81\xBF"},
        ScriptCase{"PowerZeroToZeroRefused", "Digit0 Power Digit0 Equals", "- E -", ""},
        ScriptCase{"PowerZeroToFive", "Digit0 Power Digit5 Equals", "0", "="},
        ScriptCase{"PowerZeroToNegative", "Digit0 Power Digit1 ChangeSign Equals", "- E -", ""},
        ScriptCase{"PowerNegativeBaseRoot", "Digit8 ChangeSign Power Digit0 Point Digit5 Equals", "- E -", ""},
        ScriptCase{"PowerNegativeBaseWhole", "Digit2 ChangeSign Power Digit3 Equals", "-8", "="},
        ScriptCase{"PowerOverflow", "Digit1 Digit0 Power Digit4 Digit0 Digit0 Equals", "- E -", ""},
        ScriptCase{"SinH0", "Hyperbolic Sine Digit0 Equals", "0", "="},
        ScriptCase{"SinH1", "Hyperbolic Sine Digit1 Equals", "1.1752011936438", "="},
        ScriptCase{"CosH0", "Hyperbolic Cosine Digit0 Equals", "1", "="},
        ScriptCase{"CosH1", "Hyperbolic Cosine Digit1 Equals", "1.54308063481524", "="},
        ScriptCase{"TanH0", "Hyperbolic Tangent Digit0 Equals", "0", "="},
        ScriptCase{"TanH1", "Hyperbolic Tangent Digit1 Equals", "0.761594155955765", "="},
        ScriptCase{"SinH1000Overflows", "Hyperbolic Sine Digit1 Digit0 Digit0 Digit0 Equals", "- E -", ""},
        ScriptCase{"CosH1000Overflows", "Hyperbolic Cosine Digit1 Digit0 Digit0 Digit0 Equals", "- E -", ""},
        ScriptCase{"ArcCosH1", "Hyperbolic Inverse Cosine Digit1 Equals", "0", "="},
        ScriptCase{"ArcCosHHalf", "Hyperbolic Inverse Cosine Digit0 Point Digit5 Equals", "- E -", ""},
        ScriptCase{"ArcCosHMinus2", "Hyperbolic Inverse Cosine Digit2 ChangeSign Equals", "- E -", ""},
        ScriptCase{"ArcTanHHalf", "Hyperbolic Inverse Tangent Digit0 Point Digit5 Equals", "0.549306144334055", "="},
        ScriptCase{"ArcTanH1", "Hyperbolic Inverse Tangent Digit1 Equals", "- E -", ""},
        ScriptCase{"ArcTanHMinus1", "Hyperbolic Inverse Tangent Digit1 ChangeSign Equals", "- E -", ""},
        ScriptCase{"ArcSinH1", "Hyperbolic Inverse Sine Digit1 Equals", "0.881373587019543", "="}),
    CaseName);

// Where the formula overflows but the value exists, the value is shown.
INSTANTIATE_TEST_SUITE_P(
    FiniteValuesOfOverflowingFormulas, PrefixFunction,
    ::testing::Values(
        ScriptCase{"TanH1000", "Hyperbolic Tangent Digit1 Digit0 Digit0 Digit0 Equals", "1", "="},
        ScriptCase{"TanHMinus1000", "Hyperbolic Tangent Digit1 Digit0 Digit0 Digit0 ChangeSign Equals", "-1", "="},
        ScriptCase{
            "ArcSinHLargeNegative",
            "Hyperbolic Inverse Sine Digit1 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 Digit0 ChangeSign Equals",
            "-19.1138279245123", "="},
        ScriptCase{"ArcSinHSquareOverflows", "Hyperbolic Inverse Sine Digit1 Exponent Digit2 Digit0 Digit0 Equals",
                   "461.210165779369", "="},
        ScriptCase{"ArcCosHSquareOverflows", "Hyperbolic Inverse Cosine Digit1 Exponent Digit2 Digit0 Digit0 Equals",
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
    ::testing::Values(TokenCase{"Sin", "", "Sine", "sin"}, TokenCase{"ArcSin", "Inverse", "Sine", "sin~"},
                      TokenCase{"SinH", "Hyperbolic", "Sine", "sinh"},
                      TokenCase{"ArcSinH", "Hyperbolic Inverse", "Sine", "sh~"}, TokenCase{"Cos", "", "Cosine", "cos"},
                      TokenCase{"ArcCos", "Inverse", "Cosine", "cos~"},
                      TokenCase{"CosH", "Hyperbolic", "Cosine", "cosh"},
                      TokenCase{"ArcCosH", "Inverse Hyperbolic", "Cosine", "ch~"},
                      TokenCase{"Tan", "", "Tangent", "tan"}, TokenCase{"ArcTan", "Inverse", "Tangent", "tan~"},
                      TokenCase{"TanH", "Hyperbolic", "Tangent", "tanh"},
                      TokenCase{"ArcTanH", "Hyperbolic Inverse", "Tangent", "th~"},
                      TokenCase{"UncheckedAgain", "Inverse Inverse", "Sine", "sin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefixFunction, RefusalKeepsTheChainAsItWas) {
    ScriptSession session;
    Play(session, "Digit2 Add Tangent Digit9 Digit0 Equals");
    EXPECT_EQ(StateOf(session), (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "2"}));
}

TEST(PrefixFunction, PowerBaseIsTakenWhenThePowerKeyIsPressed) {
    ScriptSession session;
    Play(session, "Digit3 Power Digit2");
    EXPECT_EQ(session.calculator.PowerBase(), 3);
    Play(session, "Equals");
    EXPECT_EQ(session.calculator.Display(), "9");
    // In the error state the base is still taken from the display, and nothing else happens.
    Play(session, "Digit1 Divide Digit0 Equals Power");
    EXPECT_EQ(session.calculator.PowerBase(), 0);
    EXPECT_EQ(session.calculator.Display(), "- E -");
}

}  // namespace
}  // namespace quarnel::testing
