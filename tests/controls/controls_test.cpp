// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/controls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "controls/keyboard_map.h"
#include "controls/twips.h"

namespace quarnel {
namespace {

// Checks the control table, the twips conversions and the keyboard map against the rules the rest
// of the program relies on, without running a calculation. The table tests walk all controls and
// collect names, tab indices and corners in sets, where a duplicate shows as a smaller count. The
// conversion tests compare worked values and then sweep a range of pixels. The keyboard test looks
// up each row's button in the same table, so a renamed control fails there.
TEST(ControlsTable, HoldsFortyEightControlsWithEveryTabIndexOnce) {
    const auto controls = Controls();
    ASSERT_EQ(controls.size(), 48u);
    std::set<int> tabs;
    std::set<std::string_view> names;
    int pushButtons = 0;
    for (const Control& c : controls) {
        tabs.insert(c.tabIndex);
        names.insert(c.name);
        if (c.kind == ControlKind::PushButton) {
            ++pushButtons;
            // Both directions are checked: COff must have no click function, and every other push
            // button must have one.
            EXPECT_EQ(c.click == nullptr, c.name == "COff") << c.name;
        }
        const bool modeControl = c.kind == ControlKind::CheckBox || c.kind == ControlKind::OptionButton;
        // Check boxes and option buttons carry a mode action, and no other kind may.
        EXPECT_EQ(c.mode != ModeAction::None, modeControl) << c.name;
    }
    EXPECT_EQ(pushButtons, 42);
    EXPECT_EQ(names.size(), 48u);
    EXPECT_EQ(tabs.size(), 48u);
    EXPECT_EQ(*tabs.begin(), 0);
    // 48 different whole numbers from 0 to 47 leave no gap, so each index occurs exactly once.
    EXPECT_EQ(*tabs.rbegin(), 47);
}

TEST(ControlsTable, EveryControlLiesInsideTheClientAreaAndNoTwoButtonsShareACell) {
    std::set<std::pair<int, int>> cells;
    for (const Control& c : Controls()) {
        EXPECT_GE(c.left, 0) << c.name;
        EXPECT_GE(c.top, 0) << c.name;
        EXPECT_LE(c.left + c.width, kClientWidth) << c.name;
        EXPECT_LE(c.top + c.height, kClientHeight) << c.name;
        if (c.kind == ControlKind::PushButton) {
            // The insertion fails when an earlier button has the same top-left corner. Buttons
            // that overlap with different corners would pass.
            EXPECT_TRUE(cells.insert({c.left, c.top}).second) << c.name;
        }
    }
    EXPECT_EQ(cells.size(), 42u);
}

TEST(Twips, RoundToTheNearestPixelAndSaturateOnTheWayBack) {
    // A pixel is 15 twips, so the turning point is 7.5: 7 gives 0 and 8 gives 1. Negative values
    // mirror this, -23 giving -2.
    const std::pair<std::int64_t, int> toPixels[] = {{0, 0},    {7, 0},      {8, 1},      {22, 1},
                                                     {23, 2},   {-7, 0},     {-8, -1},    {-22, -1},
                                                     {-23, -2}, {4935, 329}, {1508, 101}, {-2147483648, -143165577}};
    for (const auto& [twips, pixels] : toPixels) EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(DeviceToTwips(-69, 1), -1035);
    // 200000000 times 15 is 3000000000, above the largest 32-bit value, so the result stops at the
    // limit.
    EXPECT_EQ(DeviceToTwips(200000000, 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DeviceToTwips(-200000000, 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TwipsToDevice(std::numeric_limits<std::int64_t>::max(), 2), std::numeric_limits<int>::max());
}

// At the desktop's usual scales a frame's device pixel survives the trip
// through the file, and a saved file survives a start and a close unchanged.
TEST(Twips, DevicePixelsRoundTripAtFractionalScales) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (int device = -5000; device <= 5000; ++device) {
            // A pixel is 15 / scale twips, still 5 at scale 3. Rounding is off by at most half a
            // twip, a tenth of a pixel there, so the way back finds the same pixel.
            const std::int32_t twips = DeviceToTwips(device, scale);
            ASSERT_EQ(TwipsToDevice(twips, scale), device) << scale << " " << device;
            ASSERT_EQ(DeviceToTwips(TwipsToDevice(twips, scale), scale), twips) << scale << " " << device;
        }
    }
    // At scale 1 these are the plain pixel conversions.
    EXPECT_EQ(DeviceToTwips(69, 1), 1035);
    EXPECT_EQ(TwipsToDevice(1035, 1), 69);
    // Closed at 300,181 on a 1.5 or 1.75 screen.
    EXPECT_EQ(DeviceToTwips(181, 1.5), 1810);
    // 181 * 15 / 1.75 is 1551.43, stored as 1551; back again that is 180.95, which rounds to 181.
    EXPECT_EQ(DeviceToTwips(181, 1.75), 1551);
    EXPECT_EQ(TwipsToDevice(1551, 1.75), 181);
    // Far places saturate both ways rather than wrap.
    EXPECT_EQ(DeviceToTwips(std::numeric_limits<int>::max(), 1.25), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DeviceToTwips(std::numeric_limits<int>::min(), 1.25), std::numeric_limits<std::int32_t>::min());
}

TEST(KeyboardMap, EveryRowNamesAPushButtonThatHasAClick) {
    for (const KeyRow& row : KeyRows()) {
        // Rows with a mode action are skipped, since they need not name a push button.
        if (row.mode != ModeAction::None) continue;
        const Control* control = FindControl(row.control);
        // Must stop the test on failure, because the pointer is used next.
        ASSERT_NE(control, nullptr) << row.control;
        EXPECT_EQ(control->kind, ControlKind::PushButton) << row.control;
        EXPECT_NE(control->click, nullptr) << row.control;
    }
}

}  // namespace
}  // namespace quarnel
