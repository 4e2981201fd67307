// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <array>
#include <cmath>
#include <optional>

#include "core/calculator.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

// The same text EnterPi puts on the display, read the same way, so a typed π divided by kPi is
// exactly 1 and the tests below see a whole multiple.
const double kPi = NumberFromText(tokens::kPiText);

// Built for a single evaluation: text refers to the calculator's own display string, so the
// evaluation has to finish before the display is changed.
struct Argument {
    double x;                 // the display's number
    const std::string& text;  // the display text, for the strict readings
    bool degree;
    double powerBase;
};

// A function's display text, or nothing when it refuses its argument.
using Result = std::optional<std::string>;
using Evaluate = Result (*)(const Argument&);

std::string Number(double v) { return TextFromNumber(v); }

// Signed 32-bit remainder with the sign of the dividend.
std::int32_t Mod(std::int32_t a, std::int32_t b) { return a % b; }

// Every part of a test is computed, so a range fault is raised whatever the
// other parts give.
bool WholeMultipleOf180(double x) {
    // RoundToLong alone would accept 180.4 as 180; the whole test below rejects it.
    const bool multiple = Mod(RoundToLong(x), 180) == 0;
    const bool whole = FloorOf(x) == x;
    return multiple && whole;
}
bool OddMultipleOf90(double x) {
    const bool multiple = Mod(RoundToLong(x), 90) == 0;
    // 270 / 90 = 3 is odd, 180 / 90 = 2 is not. For -90 the remainder is -1, hence the comparison
    // with 0 and not with 1.
    const bool odd = Mod(RoundToLong(Divide(x, 90)), 2) != 0;
    const bool whole = FloorOf(x) == x;
    return multiple && odd && whole;
}
// Whole means that the quotient's text has no point, so the rounding of TextFromNumber decides,
// not an exact comparison of doubles.
bool WholeMultipleOfPi(double x) { return Number(Divide(x, kPi)).find('.') == std::string::npos; }
bool OddMultipleOfHalfPi(double x) {
    const double q = Divide(x, Divide(kPi, 2));
    const bool whole = Number(q).find('.') == std::string::npos;
    const bool odd = Mod(RoundToLong(q), 2) != 0;
    return whole && odd;
}
double DegreesToRadians(double x) { return Divide(Multiply(x, kPi), 180); }
double RadiansToDegrees(double r) { return Multiply(Divide(r, kPi), 180); }

// √((0 − x) · x + 1), the root under the inverse sine and cosine.
double InverseRoot(double x) { return SquareRoot(Add(Multiply(Subtract(0, x), x), 1)); }
// Twice the arctangent of 1, that is 2 · π/4 = π/2, about 1.5708 or 90 degrees.
double HalfTurn() { return Multiply(2, ArcTangent(1)); }

// Multiples of a half turn answer "0" outright, since the sine of a rounded π leaves a tiny
// remainder instead of zero.
Result Sin(const Argument& a) {
    if (a.degree) return WholeMultipleOf180(a.x) ? "0" : Number(Sine(DegreesToRadians(a.x)));
    return WholeMultipleOfPi(a.x) ? "0" : Number(Sine(a.x));
}
Result Cos(const Argument& a) {
    if (a.degree) return OddMultipleOf90(a.x) ? "0" : Number(Cosine(DegreesToRadians(a.x)));
    return OddMultipleOfHalfPi(a.x) ? "0" : Number(Cosine(a.x));
}
// The poles are tested first and refused with nullopt, which ApplyArmedFunction turns into the
// error display; the zeros come after.
Result Tan(const Argument& a) {
    if (a.degree) {
        if (OddMultipleOf90(a.x)) return std::nullopt;
        return WholeMultipleOf180(a.x) ? "0" : Number(Tangent(DegreesToRadians(a.x)));
    }
    if (OddMultipleOfHalfPi(a.x)) return std::nullopt;
    return WholeMultipleOfPi(a.x) ? "0" : Number(Tangent(a.x));
}
Result Log(const Argument& a) { return Number(Divide(NaturalLog(a.x), NaturalLog(10))); }
Result Ln(const Argument& a) { return Number(NaturalLog(a.x)); }
// At 1 and -1 the root is 0 and cannot divide, so both ends are answered beforehand. For 0.5 the
// root is 0.866, the quotient 0.577 and its arctangent 0.5236, or 30 degrees.
Result ArcSin(const Argument& a) {
    if (NumberFromTextStrict(a.text) == 1) return a.degree ? "90" : Number(Multiply(90.0 / 180, kPi));
    if (NumberFromTextStrict(a.text) == -1) return a.degree ? "-90" : Number(Multiply((0 - 90.0) / 180, kPi));
    const double r = ArcTangent(Divide(a.x, InverseRoot(a.x)));
    return Number(a.degree ? RadiansToDegrees(r) : r);
}
Result ArcCos(const Argument& a) {
    if (NumberFromTextStrict(a.text) == 1) return "0";
    if (NumberFromTextStrict(a.text) == -1) return a.degree ? "180" : Number(kPi);
    // The arctangent of -x / root is the negated arcsine; adding π/2 gives the arccosine. For 0.5:
    // -30 + 90 = 60 degrees.
    const double r = Add(ArcTangent(Divide(Subtract(0, a.x), InverseRoot(a.x))), HalfTurn());
    return Number(a.degree ? RadiansToDegrees(r) : r);
}
Result ArcTan(const Argument& a) {
    if (NumberFromTextStrict(a.text) == 0) return "0";
    // Results in the open range 0 to 180 degrees, not -90 to 90.
    const double r = Add(ArcTangent(Divide(1, a.x)), HalfTurn());
    // For 1, r is 45 + 90 = 135 degrees and the result 45; for -1, r is 45 and the result 135.
    return Number(a.degree ? Subtract(180, RadiansToDegrees(r)) : Subtract(kPi, r));
}
Result Root(const Argument& a) { return Number(SquareRoot(a.x)); }
Result Pow(const Argument& a) {
    // The base was stored by ArmPower, the exponent is the display; 0 to the power 0 is refused.
    if (a.powerBase == 0 && NumberFromTextStrict(a.text) == 0) return std::nullopt;
    return Number(Power(a.powerBase, a.x));
}
Result Exp(const Argument& a) { return Number(Exponential(a.x)); }
Result PowerOfTen(const Argument& a) { return Number(Power(10, a.x)); }
// Rounds to a 32-bit integer before inverting the bits: 5 gives -6.
Result Not(const Argument& a) { return TextFromInteger(~RoundToLong(a.x)); }
Result Abs(const Argument& a) { return Number(std::fabs(a.x)); }

double ExpDifference(double x) { return Subtract(Exponential(x), Exponential(Subtract(0, x))); }
double ExpSum(double x) { return Add(Exponential(x), Exponential(Subtract(0, x))); }

// Chosen on purpose: docs/decisions.md, "True values where the formula overflows".
// Where the textbook formula overflows although the true value is finite,
// the true value is shown; ordinary arguments keep the formula's last digit.
template <typename Formula, typename Exact>
std::string FormulaOrExact(double x, Formula formula, Exact exact) {
    try {
        return Number(formula(x));
    } catch (const ArithmeticFault&) {
        // The standard functions return NaN outside their domain instead of throwing, so NaN means
        // there is no true value and the original fault goes on to the caller.
        const double value = exact(x);
        if (std::isnan(value)) throw;
        return Number(value);
    }
}

Result SinH(const Argument& a) { return Number(Divide(ExpDifference(a.x), 2)); }
Result CosH(const Argument& a) { return Number(Divide(ExpSum(a.x), 2)); }
Result TanH(const Argument& a) {
    // At 1000 the exponential overflows, while std::tanh gives 1.
    return FormulaOrExact(
        a.x, [](double x) { return Divide(ExpDifference(x), ExpSum(x)); }, [](double x) { return std::tanh(x); });
}
Result ArcSinH(const Argument& a) {
    // At 1E200 the square overflows, though the true value is only about 461.2.
    return FormulaOrExact(
        a.x, [](double x) { return NaturalLog(Add(x, SquareRoot(Add(Multiply(x, x), 1)))); },
        [](double x) { return std::asinh(x); });
}
Result ArcCosH(const Argument& a) {
    // Below 1 std::acosh is NaN, so a fault from the formula stays an error there.
    return FormulaOrExact(
        a.x, [](double x) { return NaturalLog(Add(x, SquareRoot(Subtract(Multiply(x, x), 1)))); },
        [](double x) { return std::acosh(x); });
}
// For 0.5: 1.5 / 0.5 = 3, and half of ln 3 is 0.5493.
Result ArcTanH(const Argument& a) { return Number(Divide(NaturalLog(Divide(Add(1, a.x), Subtract(1, a.x))), 2)); }

struct Entry {
    Function function;
    Evaluate apply;
};

// A new function needs a row here and a larger array size; a missing row would leave a null entry.
constexpr std::array<Entry, 20> kFunctions{{
    {Function::Sine, Sin},
    {Function::Cosine, Cos},
    {Function::Tangent, Tan},
    {Function::Log, Log},
    {Function::NaturalLog, Ln},
    {Function::ArcSine, ArcSin},
    {Function::ArcCosine, ArcCos},
    {Function::ArcTangent, ArcTan},
    {Function::Root, Root},
    {Function::Power, Pow},
    {Function::Exponential, Exp},
    {Function::PowerOfTen, PowerOfTen},
    {Function::Not, Not},
    {Function::Absolute, Abs},
    {Function::SineH, SinH},
    {Function::CosineH, CosH},
    {Function::TangentH, TanH},
    {Function::ArcSineH, ArcSinH},
    {Function::ArcCosineH, ArcCosH},
    {Function::ArcTangentH, ArcTanH},
}};

// ApplyArmedFunction calls the returned pointer directly, so a function that can be armed must
// have a row.
Evaluate EvaluationOf(Function function) {
    for (const Entry& entry : kFunctions) {
        if (entry.function == function) return entry.apply;
    }
    return nullptr;
}

// The function of a trigonometric button for the Hyp and Inv boxes.
Function ChooseFunction(const Host& host, Function plain, Function inverse, Function hyperbolic, Function both) {
    // Only the value 1 counts as ticked. The boxes are read when the key is pressed, so changing
    // them later leaves the armed function as it is.
    const bool hyp = host.HyperbolicValue() == 1;
    const bool inv = host.InverseValue() == 1;
    if (hyp && inv) return both;
    if (inv) return inverse;
    if (hyp) return hyperbolic;
    return plain;
}

}  // namespace

void Calculator::ArmSine() {
    ArmFunction(ChooseFunction(host_, Function::Sine, Function::ArcSine, Function::SineH, Function::ArcSineH));
}
void Calculator::ArmCosine() {
    ArmFunction(ChooseFunction(host_, Function::Cosine, Function::ArcCosine, Function::CosineH, Function::ArcCosineH));
}
void Calculator::ArmTangent() {
    ArmFunction(
        ChooseFunction(host_, Function::Tangent, Function::ArcTangent, Function::TangentH, Function::ArcTangentH));
}

void Calculator::ArmPower() {
    // The base must be read before arming, which may reset the display to "0" for the exponent.
    powerBase_ = NumberFromText(display_);
    ArmFunction(Function::Power);
}

// ApplyPendingOperator runs this first, so the function's result becomes the operand. False means
// the error is already shown and the caller must stop; an ArithmeticFault passes through to the
// caller's catch.
bool Calculator::ApplyArmedFunction() {
    const Function* armed = std::get_if<Function>(&labelContent_);
    if (!armed) return true;  // no function armed: the display stays
    // Degrees or radians is decided here, at evaluation, and not when the function was armed.
    const Argument argument{NumberFromText(display_), display_, host_.DegreeSelected(), powerBase_};
    Result result = EvaluationOf(*armed)(argument);
    if (!result) {
        ShowError();
        return false;
    }
    SetDisplay(std::move(*result));
    return true;
}

}  // namespace quarnel
