// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "core/runtime.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "Quarnel detects faults through IEEE infinities and NaN: build without -ffast-math"
#endif

namespace quarnel {
namespace {

// Converts between numbers and display text, and wraps the arithmetic so that faults are thrown
// instead of spreading as infinities or NaN. ScanNumber reads text and FormatNumber writes it,
// both without regard to the locale. Arithmetic functions throw ArithmeticFault for operands they
// refuse and pass their results through Checked, which throws for what the display could not show.
// The time of day and the random generator stand apart from this; the generator's state moves on
// with each draw.
constexpr int kSignificantDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Scan {
    double value = 0;
    bool whole = false;  // the number took the whole text
};

// Reads the leading number the way the display expects; blanks anywhere are
// skipped, as the run time we reproduce does.
Scan ScanNumber(std::string_view text) {
    // Blanks go first, even those between digits, so "1 2" reads as 12.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) compact.push_back(c);
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        negative = compact[i] == '-';
        ++i;
    }
    std::string normal = "0";  // a leading zero changes no value and covers ".5"
    std::size_t digits = 0;
    while (i < compact.size() && IsDigit(compact[i])) {
        normal.push_back(compact[i++]);
        ++digits;
    }
    if (i < compact.size() && compact[i] == '.') {
        normal.push_back('.');
        ++i;
        while (i < compact.size() && IsDigit(compact[i])) {
            normal.push_back(compact[i++]);
            ++digits;
        }
    }
    // One digit on either side of the point is enough. Text without any, such as "", "-" or ".",
    // gives 0 with whole false, so NumberFromText returns 0 where NumberFromTextStrict throws.
    if (digits == 0) return {};
    bool exponentNegative = false;
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
        // Looks ahead with j and moves i only once an exponent digit is found. "1E+" therefore
        // reads as 1 with "E+" left over, and whole stays false.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) {
            exponentNegative = compact[j] == '-';
            exponent.push_back(compact[j++]);
        }
        const std::size_t firstDigit = j;
        while (j < compact.size() && IsDigit(compact[j])) exponent.push_back(compact[j++]);
        if (j > firstDigit) {
            normal += exponent;
            i = j;
        }
    }
    Scan scan;
    scan.whole = i == compact.size();
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), scan.value);
    (void)end;
    // from_chars leaves the value untouched when it is out of range, so it is chosen here by the
    // exponent's sign: "1E999" becomes infinity, "1E-999" becomes 0.
    if (ec == std::errc::result_out_of_range) {
        scan.value = exponentNegative ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (negative) scan.value = -scan.value;
    return scan;
}

// printf's %.15G, written with to_chars so that no locale can change it.
std::string FormatNumber(double value, bool plainSmall) {
    if (!std::isfinite(value)) throw ArithmeticFault{};  // no text stands for it
    if (value == 0) return "0";                          // also -0
    // The longest case is a tiny value in plain form: at exponent -324 it has 14 + 324 = 338
    // decimals, plus "0." and a sign.
    std::array<char, 400> buffer{};
    auto sci = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific,
                             kSignificantDigits - 1);
    const std::string scientific(buffer.data(), sci.ptr);
    // The exponent is taken from the text already rounded to 15 digits, not from the value.
    // 999999999999999.9 rounds up to 1.00000000000000e+15 and so shows as "1E+15", not as sixteen
    // digits.
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    const char* exponentText = scientific.data() + e + 1;
    if (*exponentText == '+') ++exponentText;  // from_chars takes a minus sign only
    std::from_chars(exponentText, scientific.data() + scientific.size(), exponent);
    auto stripZeros = [](std::string digits) {
        // Only zeros behind a point may go; without this test 100 trillion, written with no
        // decimals, would shrink to "1".
        if (digits.find('.') != std::string::npos) {
            while (digits.back() == '0') digits.pop_back();
            if (digits.back() == '.') digits.pop_back();
        }
        return digits;
    };
    // The precision counts decimals, so it grows as the exponent falls to keep 15 significant
    // digits: 0.00012 has exponent -4 and gets 18 decimals before stripping. One step smaller,
    // 0.000012 becomes "1.2E-05" unless plainSmall asks for the plain form.
    if (exponent < kSignificantDigits && (exponent >= -4 || plainSmall)) {
        auto fixed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                   kSignificantDigits - 1 - exponent);
        return stripZeros(std::string(buffer.data(), fixed.ptr));
    }
    std::string text = stripZeros(scientific.substr(0, e));
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

// The largest magnitude whose 15-digit text still reads back as a finite
// number; above it the text rounds up to 1.79769313486232E+308.
constexpr double kLargestShowable = 1.797693134862315e308;

// The magnitude test alone would let NaN through, as it compares false with everything. A result
// that underflows to 0 is accepted.
double Checked(double result) {
    if (!std::isfinite(result) || std::fabs(result) > kLargestShowable) throw ArithmeticFault{};
    return result;
}

}  // namespace

double NumberFromText(std::string_view text) { return ScanNumber(text).value; }

// Throws where NumberFromText would settle for the leading part: "12x" is 12 there and a fault
// here.
double NumberFromTextStrict(std::string_view text) {
    const Scan scan = ScanNumber(text);
    if (!scan.whole) throw ArithmeticFault{};
    return scan.value;
}

std::string TextFromNumber(double value) { return FormatNumber(value, false); }
std::string PlainTextFromNumber(double value) { return FormatNumber(value, true); }
std::string TextFromInteger(std::int64_t value) { return std::to_string(value); }

std::int32_t RoundToLong(double value) {
    const double rounded = std::nearbyint(value);  // the default mode: ties to even
    // Written as a negated range so that NaN, which fails both comparisons, throws before the
    // cast, whose result would be undefined. Rounding comes first: 2147483647.4 still fits,
    // 2147483647.5 does not.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw ArithmeticFault{};
    return static_cast<std::int32_t>(rounded);
}

double FloorOf(double value) { return std::floor(value); }

double Add(double a, double b) { return Checked(a + b); }
double Subtract(double a, double b) { return Checked(a - b); }
double Multiply(double a, double b) { return Checked(a * b); }
double Divide(double a, double b) {
    if (b == 0) throw ArithmeticFault{};
    return Checked(a / b);
}
double Sine(double radians) { return Checked(std::sin(radians)); }
double Cosine(double radians) { return Checked(std::cos(radians)); }
double Tangent(double radians) { return Checked(std::tan(radians)); }
double ArcTangent(double value) { return Checked(std::atan(value)); }
double NaturalLog(double value) {
    // The negated form refuses NaN as well as zero and negative values.
    if (!(value > 0)) throw ArithmeticFault{};
    return Checked(std::log(value));
}
double Exponential(double value) { return Checked(std::exp(value)); }
double SquareRoot(double value) {
    if (value < 0) throw ArithmeticFault{};
    return Checked(std::sqrt(value));
}
double Power(double base, double exponent) {
    if (base == 0 && exponent < 0) throw ArithmeticFault{};
    // A negative base takes whole exponents only: -2 to the power 3 is -8, to the power 0.5 a
    // fault.
    if (base < 0 && std::floor(exponent) != exponent) throw ArithmeticFault{};
    return Checked(std::pow(base, exponent));
}

std::string TimeOfDayText(std::int64_t epochSeconds) {
    const std::time_t when = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 9> text{};
    const int parts[] = {local.tm_hour, local.tm_min, local.tm_sec};
    // Each part fills two characters from position 0, 3 or 6, with a colon behind the first two:
    // 9, 5 and 7 give "09:05:07".
    for (int k = 0; k < 3; ++k) {
        text[k * 3] = static_cast<char>('0' + parts[k] / 10);
        text[k * 3 + 1] = static_cast<char>('0' + parts[k] % 10);
        if (k < 2) text[k * 3 + 2] = ':';
    }
    return std::string(text.data(), 8);
}

// splitmix64: small, fast and good enough for a calculator's RAN key.
std::uint64_t RandomGenerator::Next() {
    // Only this step changes state_; the mixing below works on the copy. The step is odd, so the
    // state passes through all 2^64 values before it repeats.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Stirs the value into the present state instead of replacing it, so the same value given again
// does not restart the same sequence. For 0.0, whose bits are all zero, the XOR changes nothing
// and only the discarded draw moves the state.
void RandomGenerator::ReseedRandom(double value) {
    state_ ^= std::bit_cast<std::uint64_t>(value) * 0xD6E8FEB86659FD93ULL;
    Next();
}

// Zero can be drawn, 1 cannot.
float RandomGenerator::NextRandom() {
    // 24 random bits: every value is an exact single below 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

}  // namespace quarnel
