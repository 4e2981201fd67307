// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/struts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace quarnel {

void PrintTo(const ScreenRect& r, std::ostream* out) { *out << r.x << "," << r.y << " " << r.width << "x" << r.height; }

namespace {

// Two outputs of different heights, as the X server has them: 1920 x 1080
// at the origin and 1280 x 1024 to its right, 256 lower, on a 3200 x 1280
// screen.
constexpr int kScreenWidth = 3200, kScreenHeight = 1280;
constexpr ScreenRect kTall{0, 0, 1920, 1080}, kShort{1920, 256, 1280, 1024};

Strut Partial(std::vector<std::uint32_t> values) { return *StrutFromValues(values); }

struct StrutCase {
    const char* name;
    std::vector<Strut> struts;
    ScreenRect tall, shortOne;
};
void PrintTo(const StrutCase& c, std::ostream* out) { *out << c.name; }

class UsableAreas : public ::testing::TestWithParam<StrutCase> {};

TEST_P(UsableAreas, EachMonitorLosesOnlyWhatCoversIt) {
    const StrutCase& c = GetParam();
    EXPECT_EQ(UsableArea(kTall, kScreenWidth, kScreenHeight, c.struts), c.tall);
    EXPECT_EQ(UsableArea(kShort, kScreenWidth, kScreenHeight, c.struts), c.shortOne);
}

INSTANTIATE_TEST_SUITE_P(
    Struts, UsableAreas,
    ::testing::Values(
        StrutCase{"NoneLeavesBothWhole", {}, kTall, kShort},
        // A 49-pixel panel at the bottom of the shorter monitor (xfce4-panel).
        StrutCase{"PanelAtTheBottomOfTheShorterMonitor",
                  {Partial({0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 1920, 3199})},
                  kTall,
                  {1920, 256, 1280, 975}},
        // 40 pixels at the bottom of the taller one, 240 above the screen's
        // bottom edge; the shorter one reaches below it but not along it.
        StrutCase{"PanelAtTheBottomOfTheTallerMonitor",
                  {Partial({0, 0, 0, 240, 0, 0, 0, 0, 0, 0, 0, 1919})},
                  {0, 0, 1920, 1040},
                  kShort},
        // The old strut runs along the whole edge: only a monitor that
        // reaches into it loses room.
        StrutCase{"OldStrutAlongTheWholeBottomEdge", {*StrutFromValues(std::vector<std::uint32_t>{0, 0, 0, 40})},
                  kTall, {1920, 256, 1280, 984}},
        StrutCase{"LeftPanelOnTheTallerMonitor",
                  {Partial({48, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0})},
                  {48, 0, 1872, 1080},
                  kShort},
        StrutCase{"TopPanelOnTheShorterMonitor",
                  {Partial({0, 0, 286, 0, 0, 0, 0, 0, 1920, 3199, 0, 0})},
                  kTall,
                  {1920, 286, 1280, 994}},
        StrutCase{"RightDockOnTheShorterMonitor",
                  {Partial({0, 64, 0, 0, 0, 0, 300, 1279, 0, 0, 0, 0})},
                  kTall,
                  {1920, 256, 1216, 1024}},
        StrutCase{"TopAndBottomPanelsTogether",
                  {Partial({0, 0, 30, 0, 0, 0, 0, 0, 0, 1919, 0, 0}),
                   Partial({0, 0, 0, 240, 0, 0, 0, 0, 0, 0, 0, 1919})},
                  {0, 30, 1920, 1010},
                  kShort},
        // A stretch that ends where the monitor begins touches it; one that
        // ends a pixel before does not.
        StrutCase{"StretchEndingOnTheMonitorsFirstColumnCounts",
                  {Partial({0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 1000, 1920})},
                  {0, 0, 1920, 1080},
                  {1920, 256, 1280, 975}},
        StrutCase{"StretchEndingBeforeTheMonitorDoesNot",
                  {Partial({0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 1000, 1919})},
                  kTall,
                  kShort},
        StrutCase{"InvertedStretchCoversNothing",
                  {Partial({0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 3199, 1920})},
                  kTall,
                  kShort},
        // A strut that would swallow a monitor is no panel's: passed over
        // there, and the other struts still count.
        StrutCase{"StrutOverTheWholeMonitorIsPassedOver",
                  {Partial({0, 0, 0, 4294967295u, 0, 0, 0, 0, 0, 0, 0, 3199}),
                   Partial({0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 1920, 3199})},
                  kTall,
                  {1920, 256, 1280, 975}},
        StrutCase{"RightStrutReachingAcrossTheShorterMonitor",
                  {Partial({0, 1300, 0, 0, 0, 0, 0, 1079, 0, 0, 0, 0})},
                  {0, 0, 1900, 1080},
                  kShort}),
    [](const ::testing::TestParamInfo<StrutCase>& info) { return std::string(info.param.name); });

TEST(StrutValues, OnlyTheTwoPublishedCountsAreRead) {
    for (const std::size_t count : {0u, 3u, 5u, 11u, 13u}) {
        EXPECT_FALSE(StrutFromValues(std::vector<std::uint32_t>(count, 7))) << count;
    }
    const auto whole = StrutFromValues(std::vector<std::uint32_t>{1, 2, 3, 4});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->left, 1);
    EXPECT_EQ(whole->bottom, 4);
    EXPECT_EQ(whole->bottomStartX, 0);
    EXPECT_GE(whole->bottomEndX, kScreenWidth);
}

}  // namespace
}  // namespace quarnel
