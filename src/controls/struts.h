// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The room that docks and panels keep for themselves on each monitor, from
// the struts they publish: window managers that count a panel against the
// whole screen, or not at all, publish a work area that misses it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "controls/frame_placement.h"

namespace quarnel {

// A dock's strut: how far it reaches in from each edge of the whole screen
// (the root window), and along which stretch of that edge, ends included.
struct Strut {
    std::int64_t left = 0, right = 0, top = 0, bottom = 0;
    std::int64_t leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    std::int64_t topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
};

// From _NET_WM_STRUT_PARTIAL's twelve values, or _NET_WM_STRUT's four,
// which reach along the whole edge; none from any other count.
std::optional<Strut> StrutFromValues(std::span<const std::uint32_t> values);

// Each monitor's room, in the order given. A strut counts against the
// monitor its panel stands on: of those its stretch meets and its inner
// edge reaches into, the one whose own edge on that side is nearest to the
// panel. A strut that would leave nothing of a monitor is passed over: it is
// a mistake, not a panel. `workArea`, the window manager's one rectangle for
// the whole screen, cuts a monitor further only where no panel of another
// monitor reaches as far in from that edge of the screen.
std::vector<ScreenRect> UsableAreas(const std::vector<ScreenRect>& monitors, int screenWidth, int screenHeight,
                                    const std::vector<Strut>& struts, std::optional<ScreenRect> workArea);

}  // namespace quarnel
