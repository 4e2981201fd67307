// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Number, text and maths services that every operation relies on.
// Everything here is locale-independent: the decimal point is always ".".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnel {

// Raised by the checked arithmetic and conversions; caught only by the
// operations that own a fault handler.
struct ArithmeticFault {};

// The leading number of a text (sign, digits, one point, optional exponent);
// blanks are skipped, and a text with no number gives 0.
double NumberFromText(std::string_view text);
// Like NumberFromText, but a text that is not wholly a number faults.
double NumberFromTextStrict(std::string_view text);

// At most 15 significant digits, rounded, in fixed form where C's "%.15G"
// would use it and "1E-05"-style exponent form elsewhere. -0 is "0";
// infinities and NaN fault.
std::string TextFromNumber(double value);
// The same digits, but never in exponent form for magnitudes below 1E-04:
// the form a typed number keeps ("0.00001").
std::string PlainTextFromNumber(double value);
std::string TextFromInteger(std::int64_t value);

// Nearest integer, ties to even; outside the signed 32-bit range it faults.
std::int32_t RoundToLong(double value);
double FloorOf(double value);

// Checked maths: every non-finite result, and every result too large for
// its text to read back as a finite number, faults.
double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double Sine(double radians);
double Cosine(double radians);
double Tangent(double radians);
double ArcTangent(double value);
double NaturalLog(double value);
double Exponential(double value);
double SquareRoot(double value);
double Power(double base, double exponent);

// The local time of day as "HH:MM:SS" for the given seconds since the epoch.
std::string TimeOfDayText(std::int64_t epochSeconds);

// The calculator's pseudo-random generator. Reseeding stirs a value into
// the state instead of restarting the sequence.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x9E3779B97F4A7C15ULL) : state_(seed) {}
    void ReseedRandom(double value);
    // A single-precision value in 0 <= r < 1.
    float NextRandom();

private:
    std::uint64_t Next();
    std::uint64_t state_;
};

}  // namespace quarnel
