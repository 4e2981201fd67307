// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/runtime.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace quarnel {
namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct NumberText {
    const char* name;
    double value;
    const char* text;
};

class TextFromNumberCase : public ::testing::TestWithParam<NumberText> {};

TEST_P(TextFromNumberCase, WritesLikePercent15G) { EXPECT_EQ(TextFromNumber(GetParam().value), GetParam().text); }

// The text has at most 15 significant digits and turns to an exponent below 0.0001 and from 1E+15
// on. The choice is made after rounding: 999999999999999.5 needs 16 digits, rounds up to
// 1000000000000000 and so is written 1E+15. The exponent has a sign and at least two digits, and
// negative zero loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Edges, TextFromNumberCase,
    ::testing::Values(NumberText{"Zero", 0.0, "0"}, NumberText{"NegativeZero", -0.0, "0"},
                      NumberText{"Integer", 42, "42"}, NumberText{"Fraction", 0.5, "0.5"},
                      NumberText{"Negative", -12.5, "-12.5"}, NumberText{"SmallestFixed", 0.0001, "0.0001"},
                      NumberText{"FirstExponentBelow", 0.00001, "1E-05"},
                      NumberText{"ExponentTenHasTwoDigits", 1e-10, "1E-10"},
                      NumberText{"LargestFixed", 999999999999999, "999999999999999"},
                      NumberText{"FirstExponentAbove", 1e15, "1E+15"},
                      NumberText{"RoundsUpIntoExponent", 999999999999999.5, "1E+15"},
                      NumberText{"FifteenDigitsRounded", 1.0 / 3, "0.333333333333333"},
                      NumberText{"TwoThirds", 2.0 / 3, "0.666666666666667"},
                      NumberText{"ThreeDigitExponent", 7.257415615307994e306, "7.25741561530799E+306"},
                      NumberText{"NegativeExponent", -2.5e-20, "-2.5E-20"},
                      NumberText{"SineThirtyDegrees", 0.49999999999999994, "0.5"},
                      NumberText{"Pi", 3.14159265358979323846, "3.14159265358979"},
                      NumberText{"Denormal", 5e-324, "4.94065645841247E-324"},
                      NumberText{"LargestShowable", 1.79769313486231e308, "1.79769313486231E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFromNumber, FaultsOnValuesNoTextStandsFor) {
    EXPECT_THROW(TextFromNumber(std::numeric_limits<double>::infinity()), ArithmeticFault);
    EXPECT_THROW(TextFromNumber(-std::numeric_limits<double>::infinity()), ArithmeticFault);
    EXPECT_THROW(PlainTextFromNumber(std::numeric_limits<double>::quiet_NaN()), ArithmeticFault);
}

TEST(PlainTextFromNumber, KeepsSmallMagnitudesInDecimalForm) {
    EXPECT_EQ(PlainTextFromNumber(0.00001), "0.00001");
    EXPECT_EQ(PlainTextFromNumber(-0.00001), "-0.00001");
    // Still 15 significant digits, 123456789012346 after rounding, behind nine zeros. The limit
    // counts digits from the first non-zero one, not decimal places.
    EXPECT_EQ(PlainTextFromNumber(1.2345678901234567e-10), "0.000000000123456789012346");
    EXPECT_EQ(PlainTextFromNumber(12.5), "12.5");
    EXPECT_EQ(PlainTextFromNumber(-0.0), "0");
}

// Takes as much from the front as forms a number and ignores the rest, so it never faults: text
// without a leading number gives 0. An E without digits after it is dropped, as in 12E.
TEST(NumberFromText, ReadsTheLeadingNumber) {
    EXPECT_EQ(NumberFromText("12.05"), 12.05);
    EXPECT_EQ(NumberFromText("-0."), 0.0);
    EXPECT_EQ(NumberFromText("12."), 12.0);
    EXPECT_EQ(NumberFromText("2.5E-123"), 2.5e-123);
    EXPECT_EQ(NumberFromText("12.E+000"), 12.0);
    EXPECT_EQ(NumberFromText("123456789012345E+001"), 1234567890123450.0);
    EXPECT_EQ(NumberFromText("1E+15"), 1e15);
    EXPECT_EQ(NumberFromText("3.1415926535897932"), 3.14159265358979323846);
    EXPECT_EQ(NumberFromText(" 1 2"), 12.0);  // blanks are skipped anywhere
    EXPECT_EQ(NumberFromText("12E"), 12.0);
    EXPECT_EQ(NumberFromText("7abc"), 7.0);
    EXPECT_EQ(NumberFromText("- E -"), 0.0);
    EXPECT_EQ(NumberFromText(""), 0.0);
    EXPECT_EQ(NumberFromText("-"), 0.0);
    // The largest double is about 1.7976931348623157E+308, so this text overflows to infinity
    // instead of faulting. The check on results below relies on that.
    EXPECT_TRUE(std::isinf(NumberFromText("1.79769313486232E+308")));
}

// Unlike NumberFromText, this accepts no remainder: 12E and 1.2.3 fault here instead of giving
// their leading part. A trailing point is still a number.
TEST(NumberFromTextStrict, FaultsOnTextThatIsNotWhollyANumber) {
    EXPECT_EQ(NumberFromTextStrict("-0.5"), -0.5);
    EXPECT_EQ(NumberFromTextStrict("2.5E+012"), 2.5e12);
    EXPECT_EQ(NumberFromTextStrict("12."), 12.0);
    for (const char* text : {"- E -", "", "12E", "1.2.3", "RAN#", "-"}) {
        EXPECT_THROW(NumberFromTextStrict(text), ArithmeticFault) << text;
    }
}

TEST(RoundToLong, RoundsTiesToEvenWithinThe32BitRange) {
    EXPECT_EQ(RoundToLong(2.5), 2);
    EXPECT_EQ(RoundToLong(3.5), 4);
    EXPECT_EQ(RoundToLong(-2.5), -2);
    EXPECT_EQ(RoundToLong(2147483647.0), 2147483647);
    EXPECT_EQ(RoundToLong(2147483646.5), 2147483646);
    EXPECT_EQ(RoundToLong(-2147483647.5), -2147483648);
    EXPECT_EQ(RoundToLong(-2147483648.5), -2147483648);
    // The range is checked after rounding: this tie goes to the even 2147483648, one too high,
    // while -2147483648.5 goes to -2147483648 and still fits.
    EXPECT_THROW(RoundToLong(2147483647.5), ArithmeticFault);
    EXPECT_THROW(RoundToLong(-2147483649.5), ArithmeticFault);
    EXPECT_THROW(RoundToLong(3e9), ArithmeticFault);
    EXPECT_THROW(RoundToLong(std::numeric_limits<double>::quiet_NaN()), ArithmeticFault);
}

// Covers results that are infinite, such as 1e200 * 1e200, and those that are not a number, such
// as the square root of -4 or -8 to the power 0.5.
TEST(CheckedArithmetic, FaultsOnDivisionByZeroAndEveryNonFiniteResult) {
    EXPECT_THROW(Divide(1, 0), ArithmeticFault);
    EXPECT_THROW(Divide(0, 0), ArithmeticFault);
    EXPECT_THROW(Divide(1, -0.0), ArithmeticFault);
    EXPECT_THROW(Multiply(1e200, 1e200), ArithmeticFault);
    EXPECT_THROW(Add(1.7e308, 1.7e308), ArithmeticFault);
    EXPECT_THROW(Exponential(710), ArithmeticFault);
    EXPECT_THROW(NaturalLog(0), ArithmeticFault);
    EXPECT_THROW(NaturalLog(-1), ArithmeticFault);
    EXPECT_THROW(SquareRoot(-4), ArithmeticFault);
    EXPECT_THROW(Power(0, -1), ArithmeticFault);
    EXPECT_THROW(Power(-8, 0.5), ArithmeticFault);
    EXPECT_THROW(Power(10, 400), ArithmeticFault);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Divide(1, 4), 0.25);
    EXPECT_EQ(Exponential(-1000), 0);  // underflow is no fault
}

TEST(CheckedArithmetic, FaultsExactlyWhereTheResultsTextWouldNotReadBack) {
    // Walk the doubles around the edge: a result passes the check exactly
    // when its 15-digit text reads back as a finite number.
    double d = 1.797693134862315e308;
    // Start 40 doubles below the edge, so that the walk meets results that pass as well as results
    // that fault.
    for (int i = 0; i < 40; ++i) d = std::nextafter(d, 0.0);
    // The largest double is only a few steps above the starting value, so it is usually the finite
    // check that ends the loop, not the count.
    for (int i = 0; i < 80 && std::isfinite(d); ++i, d = std::nextafter(d, std::numeric_limits<double>::infinity())) {
        const bool readsBack = std::isfinite(NumberFromText(TextFromNumber(d)));
        if (readsBack) {
            EXPECT_EQ(Add(d, 0), d) << TextFromNumber(d);
        } else {
            EXPECT_THROW(Add(d, 0), ArithmeticFault) << TextFromNumber(d);
            EXPECT_THROW(Multiply(-d, 1), ArithmeticFault);
        }
    }
    // A finite double, but its 15-digit text is 1.79769313486232E+308, which reads back as
    // infinity.
    EXPECT_THROW(Add(1.7976931348623155e308, 0), ArithmeticFault);
}

// Sets TZ for one test and puts back what the process had.
class TimeZone {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The C
    // library takes up the new zone at tzset.
    explicit TimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would put the old zone back a second time, perhaps while another zone is meant to be
    // set.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which is different from being set to an empty text, so the
    // destructor removes it again.
    std::optional<std::string> previous_;
};

TEST(TimeOfDayText, WritesHoursMinutesAndSecondsInEightCharacters) {
    const TimeZone utc("UTC");
    EXPECT_EQ(TimeOfDayText(0), "00:00:00");
    EXPECT_EQ(TimeOfDayText(13 * 3600 + 5 * 60 + 9), "13:05:09");
    EXPECT_EQ(TimeOfDayText(86399), "23:59:59");
    // Set on top of utc. Destruction runs in reverse, so this puts UTC back first and then utc
    // puts back what the process had. In TZ a negative offset lies east of UTC.
    const TimeZone east("XYZ-2");  // two hours ahead of UTC: the local time, not UTC's
    EXPECT_EQ(TimeOfDayText(0), "02:00:00");
}

TEST(RandomGenerator, ReseedingStirsInsteadOfRestarting) {
    RandomGenerator generator(7);
    std::set<float> drawn;
    for (int i = 0; i < 1000; ++i) {
        generator.ReseedRandom(17);  // the same second, again and again
        const float r = generator.NextRandom();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        drawn.insert(r);
    }
    // If reseeding restarted the sequence, each draw would be the same and the set would hold one
    // value instead of 1000.
    EXPECT_EQ(drawn.size(), 1000u);
}

// QApplication installs the user's locale; none of the conversions may follow it.
TEST(Conversions, IgnoreACommaDecimalLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copy the name now, since later setlocale calls may overwrite the text behind the pointer.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the old locale in place, and the checks below would then pass
    // without testing a decimal comma.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: scripts/setup-deps generates it";
    EXPECT_EQ(TextFromNumber(1.5), "1.5");
    EXPECT_EQ(TextFromNumber(1234.5e20), "1.2345E+23");
    EXPECT_EQ(NumberFromText("1.5"), 1.5);
    EXPECT_EQ(NumberFromTextStrict("0.25E+001"), 2.5);
    // The locale belongs to the whole process, so later tests would otherwise run with the comma.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace quarnel
