// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The keyboard map: a typed character code runs the Click of a push button
// or changes a mode control. Reached from the KeyPress of every push button;
// the key is never consumed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "controls/controls.h"

namespace quarnel {

class Calculator;
class Host;

struct KeyRow {
    std::u16string_view codes;
    std::string_view control;  // the push button whose Click runs, or empty
    ModeAction mode = ModeAction::None;
    // Only where numbers are written with a decimal comma.
    bool decimalCommaOnly = false;
};

// What clicking a mode control, or its key, does to it.
void ApplyModeAction(Host& host, ModeAction action);

// In the order they are tried; the first row that holds the code wins.
std::span<const KeyRow> KeyRows();
// decimalComma: the user's locale writes numbers with a decimal comma, so
// the comma key is the point as well.
// The row a code reaches, none where the map has no key for it.
const KeyRow* FindKeyRow(std::uint16_t code, bool decimalComma = false);
void KeyPressed(Calculator& calculator, std::uint16_t asciiCode, bool decimalComma = false);

// The keys that click a push button, for its tooltip: "/", "S",
// "Backspace, B"; empty for a button that has none. Backspace and the comma
// are named as the caller's language names them; an empty comma name means
// the comma is no key here.
std::string KeyHint(std::string_view controlName, std::string_view backspaceKey = "Backspace",
                    std::string_view commaKey = "");

}  // namespace quarnel
