// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/struts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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
    // The window manager's one work area for the whole screen, if any.
    std::optional<ScreenRect> workArea = std::nullopt;
};
void PrintTo(const StrutCase& c, std::ostream* out) { *out << c.name; }

class UsableAreasTable : public ::testing::TestWithParam<StrutCase> {};

TEST_P(UsableAreasTable, EachMonitorLosesOnlyWhatStandsOnIt) {
    const StrutCase& c = GetParam();
    EXPECT_EQ(UsableAreas({kTall, kShort}, kScreenWidth, kScreenHeight, c.struts, c.workArea),
              (std::vector<ScreenRect>{c.tall, c.shortOne}));
}

INSTANTIATE_TEST_SUITE_P(
    Struts, UsableAreasTable,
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
        StrutCase{"OldStrutAlongTheWholeBottomEdge",
                  {*StrutFromValues(std::vector<std::uint32_t>{0, 0, 0, 40})},
                  kTall,
                  {1920, 256, 1280, 984}},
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
        StrutCase{
            "TopAndBottomPanelsTogether",
            {Partial({0, 0, 30, 0, 0, 0, 0, 0, 0, 1919, 0, 0}), Partial({0, 0, 0, 240, 0, 0, 0, 0, 0, 0, 0, 1919})},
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
        StrutCase{
            "InvertedStretchCoversNothing", {Partial({0, 0, 0, 49, 0, 0, 0, 0, 0, 0, 3199, 1920})}, kTall, kShort},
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
                  kShort},
        // tint2 on the left of each monitor: the shorter one's strut runs
        // from the screen's left edge over the taller one's rows too, which
        // openbox halves into one work area for both.
        StrutCase{
            "LeftPanelOfEachMonitorUnderOneHalvedWorkArea",
            {Partial({40, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0}), Partial({1960, 0, 0, 0, 0, 1023, 0, 0, 0, 0, 0, 0})},
            {40, 0, 1880, 1080},
            {1960, 256, 1240, 1024},
            ScreenRect{1600, 0, 1600, 1280}},
        // At the bottom of each: the one work area ends at the taller
        // monitor's panel, the deeper strut, which the shorter one reaches below.
        StrutCase{
            "BottomPanelOfEachMonitorUnderTheDeeperOnesWorkArea",
            {Partial({0, 0, 0, 240, 0, 0, 0, 0, 0, 0, 0, 1919}), Partial({0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 1920, 3199})},
            {0, 0, 1920, 1040},
            {1920, 256, 1280, 984},
            ScreenRect{0, 0, 3200, 1040}},
        // Deeper than every panel, the work area keeps what the window
        // manager keeps for itself, on each monitor.
        StrutCase{
            "WorkAreaDeeperThanEveryPanelIsKept",
            {Partial({0, 0, 0, 240, 0, 0, 0, 0, 0, 0, 0, 1919}), Partial({0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 1920, 3199})},
            {0, 0, 1920, 1000},
            {1920, 256, 1280, 744},
            ScreenRect{0, 0, 3200, 1000}},
        StrutCase{"WorkAreaWithoutPanelsIsKept",
                  {},
                  {0, 20, 1920, 1060},
                  {1920, 256, 1200, 1024},
                  ScreenRect{0, 20, 3120, 1260}},
        // icewm's taskbar at the top: the old strut, and a work area of the
        // whole screen.
        StrutCase{"TopTaskbarUnderAWorkAreaOfTheWholeScreen",
                  {*StrutFromValues(std::vector<std::uint32_t>{0, 0, 26, 0})},
                  {0, 26, 1920, 1054},
                  kShort,
                  ScreenRect{0, 0, 3200, 1280}},
        // A work area that misses a monitor leaves it its struts.
        StrutCase{
            "WorkAreaOffTheMonitorCutsNothing", {}, kTall, {1920, 256, 1280, 1024}, ScreenRect{0, 0, 1920, 1080}}),
    [](const ::testing::TestParamInfo<StrutCase>& info) { return std::string(info.param.name); });

// Three monitors, two side by side above one wider: a left panel on the
// upper right one, its stretch down the whole screen, reaches into the wide
// one too, whose own left edge is further from the panel.
TEST(StrutOwner, APanelStandsOnTheMonitorWhoseEdgeIsNearest) {
    const std::vector<ScreenRect> monitors{{0, 0, 1000, 500}, {1000, 0, 1000, 500}, {0, 500, 2500, 500}};
    EXPECT_EQ(UsableAreas(monitors, 2500, 1000, {Partial({1040, 0, 0, 0, 0, 999, 0, 0, 0, 0, 0, 0})}, std::nullopt),
              (std::vector<ScreenRect>{{0, 0, 1000, 500}, {1040, 0, 960, 500}, {0, 500, 2500, 500}}));
}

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
