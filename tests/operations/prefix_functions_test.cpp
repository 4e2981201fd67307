// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "play.h"

namespace quarnel::testing {
namespace {

// Tests the functions that are chosen before their number: the function key arms one and shows its
// label, and the next equals or operator applies it to the display. The tables are split by angle
// mode; degrees are the default, so only the radian rows switch the mode. The Inverse and
// Hyperbolic keys are played before the function key, whose meaning they change. A second suite
// checks the labels of the trigonometric keys, and the last two tests check what a refusal leaves
// behind and when a power takes its base.
class PrefixFunction : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(PrefixFunction, AppliesToTheNextNumber) { ExpectDisplayAndLabel(GetParam()); }

// Where the true value is 0, the rows want exactly 0: a plain floating-point sine of 180 degrees
// would leave about 1.2E-16. Half a degree further, at 180.5, the value is simply computed. The
// tangent is refused at 90 and -270, where it has no value, but 90.5 gives -114.588650129312. An
// angle of 3000000000 is out of range and is an error. The arc tangent of -1 is 135, not -45, so a
// change of its range would show here.
INSTANTIATE_TEST_SUITE_P(
    Degrees, PrefixFunction,
    ::testing::Values(
        ScriptCase{"Sin30", "type s30=", "0.5", "="}, ScriptCase{"Sin180", "type s180=", "0", "="},
        ScriptCase{"SinMinus360", "type s360 ChangeSign type =", "0", "="}, ScriptCase{"Sin90", "type s90=", "1", "="},
        ScriptCase{"SinOutOfRange", "type s3000000000=", "- E -", ""},
        ScriptCase{"SinNotWholeIsComputed", "type s180.5=", "-0.00872653549837371", "="},
        ScriptCase{"Cos60", "type c60=", "0.5", "="}, ScriptCase{"Cos90", "type c90=", "0", "="},
        ScriptCase{"Cos270", "type c270=", "0", "="}, ScriptCase{"CosMinus90", "type c90 ChangeSign type =", "0", "="},
        ScriptCase{"Cos180", "type c180=", "-1", "="}, ScriptCase{"Tan45", "type t45=", "1", "="},
        ScriptCase{"Tan90Refused", "type t90=", "- E -", ""},
        ScriptCase{"TanMinus270Refused", "type t270 ChangeSign type =", "- E -", ""},
        ScriptCase{"Tan180", "type t180=", "0", "="},
        ScriptCase{"Tan90Point5Computed", "type t90.5=", "-114.588650129312", "="},
        ScriptCase{"ArcSin1", "Inverse type s1=", "90", "="},
        ScriptCase{"ArcSinMinus1", "Inverse type s1 ChangeSign type =", "-90", "="},
        ScriptCase{"ArcSinHalf", "Inverse type s0.5=", "30", "="},
        ScriptCase{"ArcSin2", "Inverse type s2=", "- E -", ""}, ScriptCase{"ArcCos1", "Inverse type c1=", "0", "="},
        ScriptCase{"ArcCosMinus1", "Inverse type c1 ChangeSign type =", "180", "="},
        ScriptCase{"ArcCosHalf", "Inverse type c0.5=", "60", "="},
        ScriptCase{"ArcCosMinusHalf", "Inverse type c0.5 ChangeSign type =", "120", "="},
        ScriptCase{"ArcTan1", "Inverse type t1=", "45", "="},
        ScriptCase{"ArcTanMinus1", "Inverse type t1 ChangeSign type =", "135", "="},
        ScriptCase{"ArcTan0", "Inverse type t0=", "0", "="}),
    CaseName);

// Row names may repeat those of the degree table, as ArcSin1 does, because the instantiation name
// keeps them apart. The pi key's longer text gives a sine of exactly 0, while typed
// 3.14159265358979 falls short of pi by about 3.23E-15, and that is the sine expected. Half pi is
// accepted in its 15-digit form: the cosine of 1.5707963267949 would come out near -3.4E-15, yet
// the row wants 0, and the tangent of the same number is refused.
INSTANTIATE_TEST_SUITE_P(
    Radians, PrefixFunction,
    ::testing::Values(ScriptCase{"SinOfPiText", "Radians type sp=", "0", "="},
                      ScriptCase{"SinOfTypedPi", "Radians type s3.14159265358979=", "3.23108914886517E-15", "="},
                      ScriptCase{"CosHalfPi", "Radians type c1.5707963267949=", "0", "="},
                      ScriptCase{"CosThreeHalfPi", "Radians type c4.71238898038469=", "0", "="},
                      ScriptCase{"CosPiIsComputed", "Radians type cp=", "-1", "="},
                      ScriptCase{"TanHalfPiRefused", "Radians type t1.5707963267949=", "- E -", ""},
                      ScriptCase{"TanOfPiText", "Radians type tp=", "0", "="},
                      ScriptCase{"CosOutOfRange", "Radians type c1e20=", "- E -", ""},
                      ScriptCase{"ArcSin1", "Radians Inverse type s1=", "1.5707963267949", "="},
                      ScriptCase{"ArcSinMinus1", "Radians Inverse type s1 ChangeSign type =", "-1.5707963267949", "="},
                      ScriptCase{"ArcCosMinus1", "Radians Inverse type c1 ChangeSign type =", "3.14159265358979", "="},
                      ScriptCase{"ArcTan1", "Radians Inverse type t1=", "0.785398163397448", "="},
                      ScriptCase{"ArcTanMinus1", "Radians Inverse type t1 ChangeSign type =", "2.35619449019234", "="}),
    CaseName);

// These rows use no angles, so they leave the mode alone. Not rounds ties to even and then gives
// -n - 1: 2.5 becomes 2 and then -3, 3.5 becomes 4 and then -5. A negative base works with a whole
// exponent, (-2)^3 = -8, but not with 0.5; zero to the power of zero or of a negative number is
// refused. The inverse hyperbolic cosine needs at least 1, and the inverse hyperbolic tangent a
// number strictly between -1 and 1.
INSTANTIATE_TEST_SUITE_P(
    EitherMode, PrefixFunction,
    ::testing::Values(
        ScriptCase{"Log1000", "type l1000=", "3", "="}, ScriptCase{"Log0", "type l0=", "- E -", ""},
        ScriptCase{"Ln0", "type n0=", "- E -", ""}, ScriptCase{"LnOfE", "type n2.71828182845905=", "1", "="},
        ScriptCase{"Root16", "SquareRoot type 16=", "4", "="}, ScriptCase{"Root0", "SquareRoot type 0=", "0", "="},
        ScriptCase{"RootShowsItsGlyph", "SquareRoot", "0", " \xE2\x88\x9A "},
        ScriptCase{"RootOfNegative", "SquareRoot type 4 ChangeSign type =", "- E -", ""},
        ScriptCase{"Absolute", "type a2.5 ChangeSign type =", "2.5", "="},
        ScriptCase{"AbsoluteShowsItsGlyph", "Absolute", "0", "\xE2\x94\x82x\xE2\x94\x82"},
        ScriptCase{"Not5", "Not type 5=", "-6", "="}, ScriptCase{"NotMinus1", "Not type 1 ChangeSign type =", "0", "="},
        ScriptCase{"NotTieDown", "Not type 2.5=", "-3", "="}, ScriptCase{"NotTieUp", "Not type 3.5=", "-5", "="},
        ScriptCase{"NotOutOfRange", "Not type 3000000000=", "- E -", ""},
        ScriptCase{"PowerOfTen", "PowerOfTen type 3=", "1000", "="},
        ScriptCase{"PowerOfTenShowsItsGlyph", "PowerOfTen", "0", "10\xE2\x81\xBF"},
        ScriptCase{"PowerOfTenOverflow", "PowerOfTen type 400=", "- E -", ""},
        ScriptCase{"Exponential", "PowerOfE type 1=", "2.71828182845905", "="},
        ScriptCase{"ExponentialShowsItsGlyph", "PowerOfE", "0", "e\xE2\x81\xBF"},
        ScriptCase{"Power", "type 2^10=", "1024", "="},
        ScriptCase{"PowerShowsItsGlyph", "type 2^", "0", "x\xE2\x81\xBF"},
        ScriptCase{"PowerZeroToZeroRefused", "type 0^0=", "- E -", ""},
        ScriptCase{"PowerZeroToFive", "type 0^5=", "0", "="},
        ScriptCase{"PowerZeroToNegative", "type 0^1 ChangeSign type =", "- E -", ""},
        ScriptCase{"PowerNegativeBaseRoot", "type 8 ChangeSign type ^0.5=", "- E -", ""},
        ScriptCase{"PowerNegativeBaseWhole", "type 2 ChangeSign type ^3=", "-8", "="},
        ScriptCase{"PowerOverflow", "type 10^400=", "- E -", ""}, ScriptCase{"SinH0", "Hyperbolic type s0=", "0", "="},
        ScriptCase{"SinH1", "Hyperbolic type s1=", "1.1752011936438", "="},
        ScriptCase{"CosH0", "Hyperbolic type c0=", "1", "="},
        ScriptCase{"CosH1", "Hyperbolic type c1=", "1.54308063481524", "="},
        ScriptCase{"TanH0", "Hyperbolic type t0=", "0", "="},
        ScriptCase{"TanH1", "Hyperbolic type t1=", "0.761594155955765", "="},
        ScriptCase{"SinH1000Overflows", "Hyperbolic type s1000=", "- E -", ""},
        ScriptCase{"CosH1000Overflows", "Hyperbolic type c1000=", "- E -", ""},
        ScriptCase{"ArcCosH1", "Hyperbolic Inverse type c1=", "0", "="},
        ScriptCase{"ArcCosHHalf", "Hyperbolic Inverse type c0.5=", "- E -", ""},
        ScriptCase{"ArcCosHMinus2", "Hyperbolic Inverse type c2 ChangeSign type =", "- E -", ""},
        ScriptCase{"ArcTanHHalf", "Hyperbolic Inverse type t0.5=", "0.549306144334055", "="},
        ScriptCase{"ArcTanH1", "Hyperbolic Inverse type t1=", "- E -", ""},
        ScriptCase{"ArcTanHMinus1", "Hyperbolic Inverse type t1 ChangeSign type =", "- E -", ""},
        ScriptCase{"ArcSinH1", "Hyperbolic Inverse type s1=", "0.881373587019543", "="}),
    CaseName);

// Where the formula overflows but the value exists, the value is shown.
INSTANTIATE_TEST_SUITE_P(
    FiniteValuesOfOverflowingFormulas, PrefixFunction,
    ::testing::Values(ScriptCase{"TanH1000", "Hyperbolic type t1000=", "1", "="},
                      ScriptCase{"TanHMinus1000", "Hyperbolic type t1000 ChangeSign type =", "-1", "="},
                      ScriptCase{"ArcSinHLargeNegative",
                                 "Hyperbolic Inverse type s100000000 ChangeSign type =", "-19.1138279245123", "="},
                      ScriptCase{"ArcSinHSquareOverflows", "Hyperbolic Inverse type s1e200=", "461.210165779369", "="},
                      ScriptCase{"ArcCosHSquareOverflows", "Hyperbolic Inverse type c1e200=", "461.210165779369", "="}),
    CaseName);

// One row of the label table: `modes` and `button` are two scripts played in that order, and
// `token` is the label expected after them.
struct TokenCase {
    const char* name;
    const char* modes;
    const char* button;
    const char* token;
};
// GoogleTest prints a failing parameter through this operator, so a report names the row; it has
// to stay in the namespace of TokenCase to be found.
std::ostream& operator<<(std::ostream& out, const TokenCase& c) { return out << c.name; }

// A fixture has a single parameter type, so TokenCase rows can't join PrefixFunction, which takes
// ScriptCase.
class TrigonometricToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TrigonometricToken, FollowsTheHypAndInvBoxes) {
    ScriptSession session;
    Play(session, GetParam().modes);
    Play(session, GetParam().button);
    // No number is typed: the label has to be right as soon as the function is armed.
    EXPECT_EQ(session.calculator.Label().text, GetParam().token);
    EXPECT_EQ(StateOf(session).font, "Terminal 14");
}

// Three keys, each with Inverse on or off and Hyperbolic on or off, make the twelve labels.
// ArcCosH presses the two boxes in the other order, which must not matter, and the thirteenth row
// presses Inverse twice to show that the second press switches it off. The lambda supplies the row
// names because CaseName accepts only ScriptCase.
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
    Play(session, "type 2+t90=");
    // The function is refused before the addition takes place: the accumulator is still 2 and the
    // pending operator still the default "+", although equals was pressed. The empty label shows
    // that the name of the armed function is gone.
    EXPECT_EQ(StateOf(session), (State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "2"}));
}

TEST(PrefixFunction, PowerBaseIsTakenWhenThePowerKeyIsPressed) {
    ScriptSession session;
    Play(session, "type 3^2");
    // The display shows the exponent 2 by now, so the 3 must have been stored when `^` was
    // pressed.
    EXPECT_EQ(session.calculator.PowerBase(), 3);
    Play(session, "Equals");
    EXPECT_EQ(session.calculator.Display(), "9");
    // In the error state the base is still taken from the display, and nothing else happens.
    Play(session, "type 1/0=^");
    // The 3 of the first power is overwritten: taking the base from the error text gives 0.
    EXPECT_EQ(session.calculator.PowerBase(), 0);
    EXPECT_EQ(session.calculator.Display(), "- E -");
}

}  // namespace
}  // namespace quarnel::testing
