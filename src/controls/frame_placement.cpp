// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/frame_placement.h"

#include <algorithm>

namespace quarnel {
namespace {

// Pixels by which a title bar must show before the window counts as reachable.
constexpr int kGrip = 24;

}  // namespace

// Chosen on purpose: docs/decisions.md, "Off every screen, the whole window comes back".
FramePlace PlaceFrame(FramePlace frame, int clientWidth, int clientHeight, FrameMargins margins,
                      const std::vector<ScreenRect>& areas) {
    if (areas.empty()) return frame;
    using Wide = long long;
    const Wide width = Wide{clientWidth} + margins.left + margins.right;
    const Wide height = Wide{clientHeight} + margins.top + margins.bottom;
    // Without a known title bar, the top of the window is what must show.
    const Wide strip = margins.top > 0 ? margins.top : kGrip;
    const Wide x = frame.x, y = frame.y;
    auto reachable = [&](const ScreenRect& a) {
        const Wide w = std::min(x + width, Wide{a.x} + a.width) - std::max(x, Wide{a.x});
        const Wide h = std::min(y + strip, Wide{a.y} + a.height) - std::max(y, Wide{a.y});
        return w >= std::min(Wide{kGrip}, width) && h >= strip;
    };
    if (std::any_of(areas.begin(), areas.end(), reachable)) return frame;
    // The nearest area, measured from the title bar's centre, brought first
    // within the areas' bounds: far off, the few pixels by which panels make
    // one area's edge differ from another's would outweigh the direction.
    Wide left = areas.front().x, top = areas.front().y, right = left, bottom = top;
    for (const ScreenRect& a : areas) {
        left = std::min(left, Wide{a.x});
        top = std::min(top, Wide{a.y});
        right = std::max(right, Wide{a.x} + a.width);
        bottom = std::max(bottom, Wide{a.y} + a.height);
    }
    const Wide cx = std::clamp(x + width / 2, left, right), cy = std::clamp(y + strip / 2, top, bottom);
    auto distance = [&](const ScreenRect& a) {
        const Wide dx = std::max({Wide{a.x} - cx, Wide{0}, cx - (Wide{a.x} + a.width)});
        const Wide dy = std::max({Wide{a.y} - cy, Wide{0}, cy - (Wide{a.y} + a.height)});
        return dx * dx + dy * dy;
    };
    const ScreenRect& a = *std::min_element(areas.begin(), areas.end(), [&](const ScreenRect& p, const ScreenRect& q) {
        return distance(p) < distance(q);
    });
    // Inside the area; where the frame is larger, its top-left corner at the area's.
    return {static_cast<int>(Within(x, width, a.x, a.width)), static_cast<int>(Within(y, height, a.y, a.height))};
}

}  // namespace quarnel
