// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The key-script language that quarnel-script reads and the tests play: one
// command a line, a control name, a mode control, or "key N".
#pragma once

#include <string>
#include <string_view>

#include "core/calculator.h"

namespace quarnel {

enum class ScriptOutcome { Done, Ignored, Off, Unknown };

struct Control;

// The control a script's word names: its name, or the name it had before.
const Control* FindScriptControl(std::string_view word);

// Runs one command on the calculator and the host that holds its mode controls.
ScriptOutcome RunScriptCommand(Calculator& calculator, Host& host, std::string_view command);

// The seven tab-separated fields that describe the engine's state: display,
// label, label font, six flags, accumulator, pending operator, mode controls.
std::string StateLine(const Calculator& calculator);

}  // namespace quarnel
