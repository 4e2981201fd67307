// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "controls/keyboard_map.h"

namespace quarnel {
namespace {

// The window's Tab visits the controls in the table's order, the labels
// and the unselected option button passed over.
TEST(ControlsTable, HoldsFortyEightControlsInTheOrderTabVisitsThem) {
    const auto controls = Controls();
    ASSERT_EQ(controls.size(), 48u);
    std::string order;
    // Holds each distinct name once, so a name used by two controls leaves the set smaller than
    // the table.
    std::set<std::string_view> names;
    int pushButtons = 0;
    for (const Control& c : controls) {
        if (!order.empty()) order += ' ';
        order += c.name;
        names.insert(c.name);
        if (c.kind == ControlKind::PushButton) {
            ++pushButtons;
            // Comparing the two conditions checks both ways: Off must have no click, and any other
            // push button must have one.
            EXPECT_EQ(c.click == nullptr, c.name == "Off") << c.name;
        }
        const bool modeControl = c.kind == ControlKind::CheckBox || c.kind == ControlKind::OptionButton;
        // Also two-way: a check box or option button without a mode action fails, and so does any
        // other kind that has one.
        EXPECT_EQ(c.mode != ModeAction::None, modeControl) << c.name;
    }
    EXPECT_EQ(pushButtons, 42);
    EXPECT_EQ(names.size(), 48u);
    EXPECT_EQ(order,
              "Off Add Subtract Multiply Divide Equals Digit0 Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 "
              "Digit8 Digit9 Point Sine Cosine Tangent Log NaturalLog Percent SquareRoot Pi Square Power "
              "Factorial ChangeSign Backspace ClearEntry AllClear Display OperatorLabel PowerOfE PowerOfTen "
              "Random Degrees Radians Inverse Exponent Reciprocal Absolute Xor Or And Not Hyperbolic");
}

TEST(ControlsTable, EveryControlLiesInsideTheClientAreaAndNoTwoButtonsShareACell) {
    // A cell is a button's left and top corner; insert reports false when an earlier button
    // already took that pair.
    std::set<std::pair<int, int>> cells;
    for (const Control& c : Controls()) {
        EXPECT_GE(c.left, 0) << c.name;
        EXPECT_GE(c.top, 0) << c.name;
        // The far edge may equal the client width, since left + width is the first column past the
        // control.
        EXPECT_LE(c.left + c.width, kClientWidth) << c.name;
        EXPECT_LE(c.top + c.height, kClientHeight) << c.name;
        if (c.kind == ControlKind::PushButton) {
            EXPECT_TRUE(cells.insert({c.left, c.top}).second) << c.name;
        }
    }
    // Fails too if the table yields no push buttons, when the loop's own checks would pass unseen.
    EXPECT_EQ(cells.size(), 42u);
}

TEST(KeyboardMap, EveryRowNamesAPushButtonThatHasAClick) {
    for (const KeyRow& row : KeyRows()) {
        // Rows that carry a mode action are passed over, so their control name is not looked up
        // here.
        if (row.mode != ModeAction::None) continue;
        const Control* control = FindControl(row.control);
        // Must be an ASSERT: the lines below dereference the pointer.
        ASSERT_NE(control, nullptr) << row.control;
        EXPECT_EQ(control->kind, ControlKind::PushButton) << row.control;
        EXPECT_NE(control->click, nullptr) << row.control;
    }
}

}  // namespace
}  // namespace quarnel
