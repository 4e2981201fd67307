// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/keyboard_map.h"

#include <array>

#include "controls/controls.h"
#include "core/calculator.h"

namespace quarnel {
namespace {

constexpr std::array<KeyRow, 36> kKeyRows{{
    {u"+", "CAdd"},
    {u"-", "CSubstract"},
    // The signs the buttons show, typed from a layout's third level or Compose.
    {u"*\u00D7", "CMultiply"},
    {u"/\u00F7", "CDivide"},
    {u"=", "CEqual"},
    {u"^", "CPower"},
    {u"%", "CPercentage"},
    {u".", "CDot"},
    {u",", "CDot", ModeAction::None, true},
    {u"\bBb", "CBack"},
    {u"#", "CRandom"},
    {u"&", "CAND"},
    {u"cC", "CCosine"},
    {u"sS", "CSine"},
    {u"tT", "CTangen"},
    {u"iI\u0131\u0130", "", ModeAction::ToggleInverse},  // with the dotless and dotted I of Turkish
    {u"Dd", "", ModeAction::SelectDegree},
    {u"Rr", "", ModeAction::SelectRadian},
    {u"Ll", "CLog"},
    {u"Nn", "CNaturalLog"},
    {u"Ee", "CExponent"},
    {u"Ff", "CFactorial"},
    {u"Aa", "CAbsolute"},
    {u"Pp", "CPi"},
    {u"Oo", "COneDivide"},
    {u"Hh", "", ModeAction::ToggleHyperbolic},
    {u"0", "C0"},
    {u"1", "C1"},
    {u"2", "C2"},
    {u"3", "C3"},
    {u"4", "C4"},
    {u"5", "C5"},
    {u"6", "C6"},
    {u"7", "C7"},
    {u"8", "C8"},
    {u"9", "C9"},
}};

}  // namespace

std::span<const KeyRow> KeyRows() { return kKeyRows; }

void ApplyModeAction(Host& host, ModeAction action) {
    switch (action) {
        case ModeAction::ToggleInverse: host.SetInverseValue(host.InverseValue() == 1 ? 0 : 1); break;
        case ModeAction::ToggleHyperbolic: host.SetHyperbolicValue(host.HyperbolicValue() == 1 ? 0 : 1); break;
        case ModeAction::SelectDegree: host.SelectDegree(true); break;
        case ModeAction::SelectRadian: host.SelectDegree(false); break;
        case ModeAction::None: break;
    }
}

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
                continue;  // letters show once, in capitals; the ASCII key stands for the others
            } else {
                key = std::string(1, static_cast<char>(code));
            }
            hint += (hint.empty() ? "" : ", ") + key;
        }
    }
    return hint;
}

void KeyPressed(Calculator& calculator, std::uint16_t asciiCode, bool decimalComma) {
    for (const KeyRow& row : kKeyRows) {
        if (row.decimalCommaOnly && !decimalComma) continue;
        if (row.codes.find(static_cast<char16_t>(asciiCode)) == std::u16string_view::npos) continue;
        if (row.mode != ModeAction::None) {
            ApplyModeAction(calculator.host(), row.mode);
        } else if (const Control* control = FindControl(row.control); control && control->click) {
            control->click(calculator);
        }
        return;
    }
}

}  // namespace quarnel
