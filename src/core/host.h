// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the engine needs from the window that shows it: the mode controls,
// the clock, a chance to repaint, and word of what changed on the display.
#pragma once

#include <cstdint>
#include <string>

namespace quarnel {

struct OperatorLabel;

class Host {
public:
    virtual ~Host() = default;

    // Whether Deg is selected; false means Rad is.
    virtual bool DegreeSelected() const = 0;
    virtual void SelectDegree(bool degree) = 0;
    // The Inv and Hyp boxes: 0 unchecked, 1 checked.
    virtual int InverseValue() const = 0;
    virtual void SetInverseValue(int value) = 0;
    virtual int HyperbolicValue() const = 0;
    virtual void SetHyperbolicValue(int value) = 0;

    // Lets queued painting and input run, so a label set just before shows.
    virtual void ProcessPendingEvents() = 0;
    // Seconds since the epoch; the engine turns it into the time of day.
    virtual std::int64_t Now() const = 0;

    virtual void DisplayChanged(const std::string& text) = 0;
    virtual void LabelChanged(const OperatorLabel& label) = 0;
};

}  // namespace quarnel
