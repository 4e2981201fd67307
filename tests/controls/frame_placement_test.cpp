// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/frame_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quarnel {
namespace {

// The window's client area is 329 x 298; fluxbox draws 1, 20, 1, 1 around it.
constexpr int kClientWidth = 329, kClientHeight = 298;
// Together with the client area these margins make a frame of 331 x 319 (329 + 1 + 1 by 298 + 20 +
// 1), the sizes subtracted in the expected places below.
constexpr FrameMargins kFluxbox{1, 20, 1, 1};
// About 143 million pixels out, far past every area in the table, yet small enough that adding a
// frame or screen size stays within 32 bits.
constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max() / 15;
constexpr std::int32_t kFarNegative = std::numeric_limits<std::int32_t>::min() / 15;

// Places are the outer top left corner of the frame, margins included: 1024 - 331 = 693 puts the
// frame's right edge exactly on the screen's.
struct PlaceCase {
    const char* name;
    FramePlace saved;
    FrameMargins margins;
    // Usable rectangles as x, y, width and height, with panels and toolbars already taken off; an
    // empty list must return the saved place unchanged.
    std::vector<ScreenRect> areas;
    FramePlace expected;
};

class PlaceFrameCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceFrameCases, OpensWhereExpected) {
    const PlaceCase& c = GetParam();
    const FramePlace got = PlaceFrame(c.saved, kClientWidth, kClientHeight, c.margins, c.areas);
    EXPECT_EQ(got, c.expected) << "got " << got.x << "," << got.y;
}

const ScreenRect kScreen{0, 0, 1024, 768};
const ScreenRect kAboveToolbar{0, 0, 1024, 748};  // a 20-pixel toolbar at the bottom
const ScreenRect kBelowPanel{0, 27, 1024, 741};   // a 27-pixel panel at the top
// The right screen spans x 800 to 1824 and is taller, so the strip below y 600 exists only on the
// right.
const ScreenRect kLeft{0, 0, 800, 600}, kRight{800, 0, 1024, 768};

// A frame may hang over an edge while enough of its title shows: at x -200 there are 131 pixels
// left and it stays, at -320 only 11 and it moves to 0. When one axis is out of reach the other
// keeps its value, as with {100, 700}, which becomes {100, 281} on the 600-pixel screen.
INSTANTIATE_TEST_SUITE_P(
    FramePlacement, PlaceFrameCases,
    ::testing::Values(
        PlaceCase{"ReachableStays", {68, 4}, kFluxbox, {kScreen}, {68, 4}},
        PlaceCase{"PartlyOffTheLeftWithTheTitleShowingStays", {-200, 500}, kFluxbox, {kScreen}, {-200, 500}},
        PlaceCase{"TooLittleTitleLeftOnTheRightComesInside", {1010, 100}, kFluxbox, {kScreen}, {1024 - 331, 100}},
        PlaceCase{"ElevenPixelsOfTitleOnTheLeftComeInside", {-320, 100}, kFluxbox, {kScreen}, {0, 100}},
        PlaceCase{"FarRightAndBelowGoesWhollyAboveTheToolbar",
                  {kFar, kFar},
                  kFluxbox,
                  {kAboveToolbar},
                  {1024 - 331, 748 - 319}},
        PlaceCase{"FarLeftAndAboveGoesBelowThePanel", {kFarNegative, kFarNegative}, kFluxbox, {kBelowPanel}, {0, 27}},
        PlaceCase{"TitleBarUnderThePanelComesBelowIt", {100, 0}, kFluxbox, {kBelowPanel}, {100, 27}},
        PlaceCase{"TitleBarOnTheSecondScreenStays", {1500, 700}, kFluxbox, {kLeft, kRight}, {1500, 700}},
        PlaceCase{"ScreenThatIsGoneGivesWayToTheNearestOne", {3000, 300}, kFluxbox, {kLeft, kRight}, {1824 - 331, 300}},
        // Far above, the screen beneath the place wins over one whose panel
        // leaves its top a little nearer.
        PlaceCase{"FarAboveComesToTheScreenBeneathWhateverItsPanel",
                  {1200, kFarNegative},
                  kFluxbox,
                  {kLeft, {800, 50, 1024, 718}},
                  {1200, 50}},
        PlaceCase{"BelowTheShorterScreenComesUpOnIt", {100, 700}, kFluxbox, {kLeft, kRight}, {100, 600 - 319}},
        PlaceCase{"WithoutKnownMarginsTheClientsTopMustShow", {100, 750}, {}, {kScreen}, {100, 768 - 298}},
        PlaceCase{"ThickDecorationCountsWhole", {kFar, kFar}, {0, 37, 0, 0}, {kScreen}, {1024 - 329, 768 - 335}},
        PlaceCase{"AreaSmallerThanTheFrameTakesItsCorner", {kFar, kFar}, kFluxbox, {{10, 20, 300, 200}}, {10, 20}},
        PlaceCase{"NoScreensLeavesItAlone", {kFar, -5}, kFluxbox, {}, {kFar, -5}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarnel
