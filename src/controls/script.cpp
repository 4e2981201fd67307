// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/script.h"

#include <array>
#include <charconv>
#include <utility>

#include "controls/controls.h"
#include "controls/glyphs.h"
#include "controls/keyboard_map.h"

namespace quarnel {
namespace {

// The result is a view into the caller's text, so it lives only as long as that text does. A text
// of nothing but blanks must return early: substr with npos as its start would throw.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The words scripts and bug reports used before the controls had their
// present names: each still means its control.
// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 48> kFormerNames{{
    {"COff", "Off"},
    {"CAdd", "Add"},
    {"CSubstract", "Subtract"},
    {"CMultiply", "Multiply"},
    {"CDivide", "Divide"},
    {"CEqual", "Equals"},
    {"C0", "Digit0"},
    {"C1", "Digit1"},
    {"C2", "Digit2"},
    {"C3", "Digit3"},
    {"C4", "Digit4"},
    {"C5", "Digit5"},
    {"C6", "Digit6"},
    {"C7", "Digit7"},
    {"C8", "Digit8"},
    {"C9", "Digit9"},
    {"CDot", "Point"},
    {"CSine", "Sine"},
    {"CCosine", "Cosine"},
    {"CTangen", "Tangent"},
    {"CLog", "Log"},
    {"CNaturalLog", "NaturalLog"},
    {"CPercentage", "Percent"},
    {"CRoot", "SquareRoot"},
    {"CPi", "Pi"},
    {"CSquare", "Square"},
    {"CPower", "Power"},
    {"CFactorial", "Factorial"},
    {"CSign", "ChangeSign"},
    {"CBack", "Backspace"},
    {"CClear", "ClearEntry"},
    {"CClearAll", "AllClear"},
    {"LOut", "Display"},
    {"LOperator", "OperatorLabel"},
    {"CAntiNaturalLog", "PowerOfE"},
    {"CAntiLog", "PowerOfTen"},
    {"CRandom", "Random"},
    {"ODegree", "Degrees"},
    {"ORadian", "Radians"},
    {"OInverse", "Inverse"},
    {"CExponent", "Exponent"},
    {"COneDivide", "Reciprocal"},
    {"CAbsolute", "Absolute"},
    {"CXOR", "Xor"},
    {"COR", "Or"},
    {"CAND", "And"},
    {"CNOT", "Not"},
    {"OHyperbolic", "Hyperbolic"},
}};
// clang-format on

}  // namespace

// Former names are looked up first, so a word in that table means its present control even if a
// control had that very word as its name. A word found in neither place gives whatever FindControl
// returns for it.
const Control* FindScriptControl(std::string_view word) {
    for (const auto& [former, present] : kFormerNames) {
        if (word == former) return FindControl(present);
    }
    return FindControl(word);
}

ScriptOutcome RunScriptCommand(Calculator& calculator, Host& host, std::string_view command) {
    using Outcome = ScriptOutcome;
    command = Trim(command);
    if (command.empty() || command.front() == '#') return Outcome::Ignored;
    // The blank after "key" is part of the match. Since the command is already trimmed, a bare
    // "key" never gets in here and is looked up as a control name instead.
    if (command.substr(0, 4) == "key " || command.substr(0, 4) == "key\t") {
        const std::string_view number = Trim(command.substr(4));
        unsigned code = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), code);
        // The whole text must be one decimal number: "12x" stops before its end and "-1" does not
        // parse as unsigned. The upper bound keeps the cast below from wrapping, as 65536 would
        // become key 0.
        if (ec != std::errc{} || end != number.data() + number.size() || code > 0xFFFF) return Outcome::Unknown;
        KeyPressed(calculator, static_cast<std::uint16_t>(code));
        // Done says only that the number was valid, not that the key had an effect.
        return Outcome::Done;
    }
    const Control* control = FindScriptControl(command);
    // Mode controls act on the host, not the calculator, so they are taken out before the push
    // button test.
    if (control && control->mode != ModeAction::None) {
        ApplyModeAction(host, control->mode);
        return Outcome::Done;
    }
    if (!control || control->kind != ControlKind::PushButton) return Outcome::Unknown;
    // Nothing is clicked here: the caller learns of the request only from the outcome and has to
    // act on it.
    if (ClosesWindow(*control)) return Outcome::Off;
    control->click(calculator);
    return Outcome::Done;
}

std::string StateLine(const Calculator& c) {
    const Host& host = c.host();
    const OperatorLabel& label = c.Label();
    std::string line = c.Display();
    line += '\t' + Cp437ToUtf8(label.text);
    line += '\t' + label.fontName + ' ' + TextFromNumber(label.fontSize);
    line += '\t';
    // Six characters with no separator, in this fixed order: "100000" means that only StartNew is
    // set.
    for (bool flag :
         {c.StartNew(), c.HasPoint(), c.ErrorState(), c.ExponentMode(), c.DisplayFull(), c.AwaitingOperand()}) {
        line += flag ? '1' : '0';
    }
    line += '\t' + TextFromNumber(c.Accumulator());
    line += '\t' + Cp437ToUtf8(TokenOf(c.PendingOperator()));
    line += '\t';
    // One field without separators: degrees with both values at integer 0 reads "D00".
    line += host.DegreeSelected() ? 'D' : 'R';
    line += std::to_string(host.InverseValue()) + std::to_string(host.HyperbolicValue());
    return line;
}

}  // namespace quarnel
