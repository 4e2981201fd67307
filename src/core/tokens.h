// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Tokens and fixed display texts, as single-byte code page 437 strings: the
// label's width and the display's tests count one byte a character (÷ is one).
#pragma once

#include <string_view>

namespace quarnel::tokens {

constexpr std::string_view kAdd = "+";
constexpr std::string_view kSubtract = "-";
constexpr std::string_view kMultiply = "*";
constexpr std::string_view kDivide = "\xF6";  // ÷
constexpr std::string_view kEqual = "=";
constexpr std::string_view kPercent = "%";
constexpr std::string_view kOr = "OR";
constexpr std::string_view kAnd = "AND";
constexpr std::string_view kXor = "XOR";

constexpr std::string_view kNot = "NOT";
constexpr std::string_view kLog = "log";
constexpr std::string_view kNaturalLog = "ln";
constexpr std::string_view kPowerOfTen = "10\xFC";   // 10ⁿ
constexpr std::string_view kExponential = "e\xFC";   // eⁿ
constexpr std::string_view kPower = "x\xFC";         // xⁿ
constexpr std::string_view kRoot = " \xFB ";         // √ between spaces
constexpr std::string_view kAbsolute = "\xB3x\xB3";  // │x│
constexpr std::string_view kSine = "sin";
constexpr std::string_view kCosine = "cos";
constexpr std::string_view kTangent = "tan";
constexpr std::string_view kArcSine = "sin~";
constexpr std::string_view kArcCosine = "cos~";
constexpr std::string_view kArcTangent = "tan~";
constexpr std::string_view kSineH = "sinh";
constexpr std::string_view kCosineH = "cosh";
constexpr std::string_view kTangentH = "tanh";
constexpr std::string_view kArcSineH = "sh~";
constexpr std::string_view kArcCosineH = "ch~";
constexpr std::string_view kArcTangentH = "th~";

// Label markers of the immediate functions; the pi marker's "p" is drawn as π.
constexpr std::string_view kPiMarker = "p =";
constexpr std::string_view kRandomMarker = "RAN#";

// Every text the operator label shows.
constexpr std::string_view kLabelTexts[] = {
    "",     kAdd,      kSubtract, kMultiply, kDivide,     kEqual,       kPercent,     kOr,
    kAnd,   kXor,      kNot,      kLog,      kNaturalLog, kPowerOfTen,  kExponential, kPower,
    kRoot,  kAbsolute, kSine,     kCosine,   kTangent,    kArcSine,     kArcCosine,   kArcTangent,
    kSineH, kCosineH,  kTangentH, kArcSineH, kArcCosineH, kArcTangentH, kPiMarker,    kRandomMarker,
};

}  // namespace quarnel::tokens

namespace quarnel {

// The binary operators, which chain left to right on the accumulator.
enum class Operator { Add, Subtract, Multiply, Divide, Equals, Percent, Or, And, Xor };

// The prefix functions: a key arms one, and the next operator applies it to
// the number entered meanwhile.
enum class Function {
    Sine,
    Cosine,
    Tangent,
    ArcSine,
    ArcCosine,
    ArcTangent,
    SineH,
    CosineH,
    TangentH,
    ArcSineH,
    ArcCosineH,
    ArcTangentH,
    Log,
    NaturalLog,
    PowerOfTen,
    Exponential,
    Power,
    Root,
    Absolute,
    Not,
};

// The marks of the immediate functions that put a number of their own on
// the display.
enum class Marker { Pi, Random };

// The token the operator label shows for each.
constexpr std::string_view TokenOf(Operator op) {
    using namespace tokens;
    switch (op) {
        case Operator::Add: return kAdd;
        case Operator::Subtract: return kSubtract;
        case Operator::Multiply: return kMultiply;
        case Operator::Divide: return kDivide;
        case Operator::Equals: return kEqual;
        case Operator::Percent: return kPercent;
        case Operator::Or: return kOr;
        case Operator::And: return kAnd;
        case Operator::Xor: return kXor;
    }
    return {};
}

constexpr std::string_view TokenOf(Function function) {
    using namespace tokens;
    switch (function) {
        case Function::Sine: return kSine;
        case Function::Cosine: return kCosine;
        case Function::Tangent: return kTangent;
        case Function::ArcSine: return kArcSine;
        case Function::ArcCosine: return kArcCosine;
        case Function::ArcTangent: return kArcTangent;
        case Function::SineH: return kSineH;
        case Function::CosineH: return kCosineH;
        case Function::TangentH: return kTangentH;
        case Function::ArcSineH: return kArcSineH;
        case Function::ArcCosineH: return kArcCosineH;
        case Function::ArcTangentH: return kArcTangentH;
        case Function::Log: return kLog;
        case Function::NaturalLog: return kNaturalLog;
        case Function::PowerOfTen: return kPowerOfTen;
        case Function::Exponential: return kExponential;
        case Function::Power: return kPower;
        case Function::Root: return kRoot;
        case Function::Absolute: return kAbsolute;
        case Function::Not: return kNot;
    }
    return {};
}

constexpr std::string_view TokenOf(Marker marker) {
    return marker == Marker::Pi ? tokens::kPiMarker : tokens::kRandomMarker;
}

}  // namespace quarnel

namespace quarnel::tokens {

constexpr std::string_view kPiText = "3.1415926535897932";
constexpr std::string_view kErrorText = "- E -";

}  // namespace quarnel::tokens
