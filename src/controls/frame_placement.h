// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Where a saved frame opens on the screens there are now: the rule that
// keeps a window reachable, in plain pixels and free of any toolkit.
#pragma once

#include <algorithm>
#include <vector>

namespace quarnel {

// A screen's available area (without panels and docks), in logical pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// What the window manager draws around the client area, in pixels.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The outer top-left corner of a frame, in pixels.
struct FramePlace {
    int x = 0, y = 0;
    bool operator==(const FramePlace&) const = default;
};

// A frame's start along one axis, moved as little as it must to lie within
// [low, low + length), or at low where the frame is longer.
constexpr long long Within(long long start, long long extent, long long low, long long length) {
    return std::max(low, std::min(start, low + length - extent));
}

// Where a frame saved at `frame` opens. While its title bar (the frame's top
// strip) shows on one of the areas it stays where it is; otherwise the whole
// frame goes inside the nearest area, or to that area's top-left corner where
// it is larger than the area.
FramePlace PlaceFrame(FramePlace frame, int clientWidth, int clientHeight, FrameMargins margins,
                      const std::vector<ScreenRect>& areas);

}  // namespace quarnel
