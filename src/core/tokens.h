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

// Label markers of the immediate functions; Symbol draws "p" as π.
constexpr std::string_view kPiMarker = "p =";
constexpr std::string_view kRandomMarker = "RAN#";

// Every text the operator label shows.
constexpr std::string_view kLabelTexts[] = {
    "",     kAdd,      kSubtract, kMultiply, kDivide,     kEqual,       kPercent,     kOr,
    kAnd,   kXor,      kNot,      kLog,      kNaturalLog, kPowerOfTen,  kExponential, kPower,
    kRoot,  kAbsolute, kSine,     kCosine,   kTangent,    kArcSine,     kArcCosine,   kArcTangent,
    kSineH, kCosineH,  kTangentH, kArcSineH, kArcCosineH, kArcTangentH, kPiMarker,    kRandomMarker,
};

constexpr std::string_view kPiText = "3.1415926535897932";
constexpr std::string_view kErrorText = "- E -";

}  // namespace quarnel::tokens
