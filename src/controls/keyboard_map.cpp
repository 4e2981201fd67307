// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/keyboard_map.h"

#include <array>

#include "controls/controls.h"
#include "core/calculator.h"

namespace quarnel {
namespace {

// Maps typed character codes to push buttons or mode changes, and lists the same keys for
// tooltips. A key press looks up its row, then either changes a mode through the calculator's host
// or finds the named button and runs its click. Key handling and hints read this one table, so
// they stay in step. A row's control name must match the controls table exactly, or its key does
// nothing.
constexpr std::array<KeyRow, 36> kKeyRows{{
    {u"+", "Add"},
    {u"-", "Subtract"},
    // The signs the buttons show, typed from a layout's third level or Compose.
    {u"*\u00D7", "Multiply"},
    {u"/\u00F7", "Divide"},
    {u"=", "Equals"},
    {u"^", "Power"},
    {u"%", "Percent"},
    {u".", "Point"},
    {u",", "Point", ModeAction::None, true},
    {u"\bBb", "Backspace"},
    {u"#", "Random"},
    {u"&", "And"},
    {u"cC", "Cosine"},
    {u"sS", "Sine"},
    {u"tT", "Tangent"},
    {u"iI\u0131\u0130", "", ModeAction::ToggleInverse},  // with the dotless and dotted I of Turkish
    {u"Dd", "", ModeAction::SelectDegree},
    {u"Rr", "", ModeAction::SelectRadian},
    {u"Ll", "Log"},
    {u"Nn", "NaturalLog"},
    {u"Ee", "Exponent"},
    {u"Ff", "Factorial"},
    {u"Aa", "Absolute"},
    {u"Pp", "Pi"},
    {u"Oo", "Reciprocal"},
    {u"Hh", "", ModeAction::ToggleHyperbolic},
    {u"0", "Digit0"},
    {u"1", "Digit1"},
    {u"2", "Digit2"},
    {u"3", "Digit3"},
    {u"4", "Digit4"},
    {u"5", "Digit5"},
    {u"6", "Digit6"},
    {u"7", "Digit7"},
    {u"8", "Digit8"},
    {u"9", "Digit9"},
}};

}  // namespace

std::span<const KeyRow> KeyRows() { return kKeyRows; }

void ApplyModeAction(Host& host, ModeAction action) {
    switch (action) {
        // Any value other than 1 counts as off and becomes 1.
        case ModeAction::ToggleInverse: host.SetInverseValue(host.InverseValue() == 1 ? 0 : 1); break;
        case ModeAction::ToggleHyperbolic: host.SetHyperbolicValue(host.HyperbolicValue() == 1 ? 0 : 1); break;
        case ModeAction::SelectDegree: host.SelectDegree(true); break;
        case ModeAction::SelectRadian: host.SelectDegree(false); break;
        case ModeAction::None: break;
    }
}

// Rows are joined in table order, so Point with a comma key named "Comma" gives "., Comma". Mode
// rows name no control, so asking for "Inverse" gives an empty text.
std::string KeyHint(std::string_view controlName, std::string_view backspaceKey, std::string_view commaKey) {
    std::string hint;
    for (const KeyRow& row : kKeyRows) {
        if (row.control != controlName) continue;
        if (row.decimalCommaOnly && commaKey.empty()) continue;
        for (char16_t code : row.codes) {
            std::string key;
            if (code == u'\b') {
                key = backspaceKey;
            } else if (code == u',') {
                key = commaKey;  // a bare comma would read as the separator
            } else if ((code >= u'a' && code <= u'z') || code > 127) {
                // For "sS" only "S" is left, and for the multiply row only "*".
                continue;  // letters show once, in capitals; the ASCII key stands for the others
            } else {
                // Only codes up to 127 get here, so the narrowing cast loses nothing.
                key = std::string(1, static_cast<char>(code));
            }
            hint += (hint.empty() ? "" : ", ") + key;
        }
    }
    return hint;
}

const KeyRow* FindKeyRow(std::uint16_t code, bool decimalComma) {
    for (const KeyRow& row : kKeyRows) {
        // Without a decimal comma this row is passed over, and as no other row holds a comma, the
        // key finds nothing.
        if (row.decimalCommaOnly && !decimalComma) continue;
        if (row.codes.find(static_cast<char16_t>(code)) != std::u16string_view::npos) return &row;
    }
    return nullptr;
}

void KeyPressed(Calculator& calculator, std::uint16_t asciiCode, bool decimalComma) {
    const KeyRow* row = FindKeyRow(asciiCode, decimalComma);
    if (!row) return;
    // Mode rows must be handled first: their control name is empty and would find no button.
    if (row->mode != ModeAction::None) {
        ApplyModeAction(calculator.host(), row->mode);
    } else if (const Control* control = FindControl(row->control); control && control->click) {
        control->click(calculator);
    }
}

}  // namespace quarnel
