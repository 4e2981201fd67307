// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The driver's session: the engine over a plain host, playing key scripts.
// quarnel-script, the tests and the fuzzer all run commands through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/script.h"
#include "core/calculator.h"
#include "driver/plain_host.h"

namespace quarnel {

class ScriptSession {
public:
    using Outcome = ScriptOutcome;

    explicit ScriptSession(std::uint64_t randomSeed = 0x9E3779B97F4A7C15ULL) : calculator(host, randomSeed) {
        calculator.StartUp();
    }

    Outcome Run(std::string_view command) { return RunScriptCommand(calculator, host, command); }
    std::string StateLine() const { return quarnel::StateLine(calculator); }

    PlainHost host;
    Calculator calculator;
};

}  // namespace quarnel
