// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Plays a byte string as user actions on a fresh engine, checking the state
// invariants after every step. Each byte below 0xC0 picks one of the 48
// controls (Off restarts the calculator, a label does nothing); a byte from
// 0xC0 up types the next byte as a key code, so every code 0-255 is reachable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/controls.h"
#include "controls/keyboard_map.h"
#include "driver/script_session.h"
#include "support/invariants.h"

namespace quarnel::testing {

class KeyWalk {
public:
    explicit KeyWalk(std::int64_t clock = 1700000000) : clock_(clock) { Restart(); }

    // Empty when every step kept the invariants, else the steps and the fault.
    std::string Play(const std::uint8_t* data, std::size_t size) {
        std::string steps;
        for (std::size_t i = 0; i < size; ++i) {
            std::string step;
            if (data[i] < 0xC0) {
                step = Click(Controls()[data[i] % Controls().size()]);
            } else {
                const std::uint8_t code = i + 1 < size ? data[++i] : data[i];
                KeyPressed(session_->calculator, code);
                step = "key " + std::to_string(code);
            }
            steps += step + '\n';
            const std::string fault = checker_.Check(session_->calculator);
            if (!fault.empty()) return steps + "# " + fault + "\n# state: " + session_->StateLine() + '\n';
        }
        return {};
    }

    const ScriptSession& session() const { return *session_; }

private:
    std::string Click(const Control& control) {
        if (control.kind == ControlKind::Label) return "# " + std::string(control.name);
        if (ClosesWindow(control)) {
            Restart();
            return "# Off: a fresh start";
        }
        session_->Run(control.name);
        return std::string(control.name);
    }

    void Restart() {
        session_ = std::make_unique<ScriptSession>(7);
        session_->host.clock = clock_;
        checker_.Restart();
    }

    std::int64_t clock_;
    std::unique_ptr<ScriptSession> session_;
    InvariantChecker checker_;
};

}  // namespace quarnel::testing
