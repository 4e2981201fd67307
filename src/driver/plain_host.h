// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A Host over plain fields, for the driver, the tests and the fuzzer.
#pragma once

#include <ctime>
#include <optional>

#include "core/host.h"

namespace quarnel {

class PlainHost : public Host {
public:
    bool degree = true;
    int inverse = 0;
    int hyperbolic = 0;
    // A fixed clock when set, the real one otherwise.
    std::optional<std::int64_t> clock;
    int pendingEventRounds = 0;

    bool DegreeSelected() const override { return degree; }
    void SelectDegree(bool value) override { degree = value; }
    int InverseValue() const override { return inverse; }
    void SetInverseValue(int value) override { inverse = value; }
    int HyperbolicValue() const override { return hyperbolic; }
    void SetHyperbolicValue(int value) override { hyperbolic = value; }
    void ProcessPendingEvents() override { ++pendingEventRounds; }
    std::int64_t Now() const override { return clock ? *clock : static_cast<std::int64_t>(std::time(nullptr)); }
    void DisplayChanged(const std::string&) override {}
    void LabelChanged(const OperatorLabel&) override {}
};

}  // namespace quarnel
