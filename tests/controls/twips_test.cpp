// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/twips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace quarnel {
namespace {

TEST(Twips, RoundToTheNearestPixelAndSaturateOnTheWayBack) {
    const std::pair<std::int64_t, int> toPixels[] = {{0, 0},    {7, 0},      {8, 1},      {22, 1},
                                                     {23, 2},   {-7, 0},     {-8, -1},    {-22, -1},
                                                     {-23, -2}, {4935, 329}, {1508, 101}, {-2147483648, -143165577}};
    for (const auto& [twips, pixels] : toPixels) EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(DeviceToTwips(-69, 1), -1035);
    EXPECT_EQ(DeviceToTwips(200000000, 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DeviceToTwips(-200000000, 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TwipsToDevice(std::numeric_limits<std::int64_t>::max(), 2), std::numeric_limits<int>::max());
}

// At the desktop's usual scales a frame's device pixel survives the trip
// through the file, and a saved file survives a start and a close unchanged.
TEST(Twips, DevicePixelsRoundTripAtFractionalScales) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (int device = -5000; device <= 5000; ++device) {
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
    EXPECT_EQ(DeviceToTwips(181, 1.75), 1551);
    EXPECT_EQ(TwipsToDevice(1551, 1.75), 181);
    // Far places saturate both ways rather than wrap.
    EXPECT_EQ(DeviceToTwips(std::numeric_limits<int>::max(), 1.25), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DeviceToTwips(std::numeric_limits<int>::min(), 1.25), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace quarnel
