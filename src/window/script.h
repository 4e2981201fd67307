// The key-script language that quarnel-script reads and the tests play: one
// command a line, a control name, a mode control, or "key N".
#pragma once

#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/plain_host.h"

namespace quarnel {

// The seven tab-separated fields that describe the engine's state: display,
// label, label font, six flags, accumulator, pending operator, mode controls.
std::string StateLine(const Calculator& calculator);

class ScriptSession {
public:
    enum class Outcome { Done, Ignored, Off, Unknown };

    explicit ScriptSession(std::uint64_t randomSeed = 0x9E3779B97F4A7C15ULL);

    Outcome Run(std::string_view command);
    std::string StateLine() const { return quarnel::StateLine(calculator); }

    PlainHost host;
    Calculator calculator;
};

}  // namespace quarnel
