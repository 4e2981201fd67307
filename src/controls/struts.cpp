// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/struts.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quarnel {
namespace {

// Edges as [low, high) in the screen's pixels.
struct Edges {
    std::int64_t left, top, right, bottom;
};

Edges EdgesOf(ScreenRect r) { return {r.x, r.y, std::int64_t{r.x} + r.width, std::int64_t{r.y} + r.height}; }

enum Side { kLeft, kRight, kTop, kBottom };
constexpr std::array kSides{kLeft, kRight, kTop, kBottom};

// One side of a strut: how deep it reaches in from the screen's edge, and
// the stretch [start, end] along that edge.
struct Reach {
    std::int64_t depth, start, end;
};

Reach ReachOf(const Strut& s, Side side) {
    switch (side) {
        case kLeft: return {s.left, s.leftStartY, s.leftEndY};
        case kRight: return {s.right, s.rightStartY, s.rightEndY};
        case kTop: return {s.top, s.topStartX, s.topEndX};
        case kBottom: return {s.bottom, s.bottomStartX, s.bottomEndX};
    }
    return {};
}

class Screen {
public:
    Screen(const std::vector<ScreenRect>& monitors, std::int64_t width, std::int64_t height)
        : width_(width), height_(height) {
        for (const ScreenRect& m : monitors) monitors_.push_back(EdgesOf(m));
    }

    // Whether the panel of this side of the strut stands on monitor i: the
    // stretch meets the monitor, the strut's last row or column lies in it,
    // and no other such monitor has its edge on that side nearer the panel.
    bool StandsOn(const Reach& r, Side side, std::size_t i) const {
        if (!Meets(r, side, i)) return false;
        const Edges& m = monitors_[i];
        for (std::size_t j = 0; j < monitors_.size(); ++j) {
            if (j == i || !Meets(r, side, j)) continue;
            const Edges& o = monitors_[j];
            const bool nearer = side == kLeft    ? o.left > m.left
                                : side == kRight ? o.right < m.right
                                : side == kTop   ? o.top > m.top
                                                 : o.bottom < m.bottom;
            if (nearer) return false;
        }
        return true;
    }

    // The edge a strut's side leaves on a monitor, in the screen's pixels.
    std::int64_t EdgeLeft(Side side, std::int64_t depth) const {
        return side == kRight ? width_ - depth : side == kBottom ? height_ - depth : depth;
    }

    const Edges& Monitor(std::size_t i) const { return monitors_[i]; }

private:
    bool Meets(const Reach& r, Side side, std::size_t i) const {
        if (r.depth <= 0 || r.start > r.end) return false;
        const Edges& m = monitors_[i];
        const bool across = side == kLeft || side == kRight;
        const std::int64_t low = across ? m.top : m.left, high = across ? m.bottom : m.right;
        if (r.start >= high || r.end < low) return false;
        // The strut's last covered row or column.
        const std::int64_t inner = side == kLeft || side == kTop ? r.depth - 1 : EdgeLeft(side, r.depth);
        const std::int64_t from = across ? m.left : m.top, to = across ? m.right : m.bottom;
        return inner >= from && inner < to;
    }

    std::int64_t width_, height_;
    std::vector<Edges> monitors_;
};

// Moves one edge of `e` inward to `to`, never outward.
void Cut(Edges& e, Side side, std::int64_t to) {
    switch (side) {
        case kLeft: e.left = std::max(e.left, to); break;
        case kRight: e.right = std::min(e.right, to); break;
        case kTop: e.top = std::max(e.top, to); break;
        case kBottom: e.bottom = std::min(e.bottom, to); break;
    }
}

bool Empty(const Edges& e) { return e.left >= e.right || e.top >= e.bottom; }

}  // namespace

std::optional<Strut> StrutFromValues(std::span<const std::uint32_t> values) {
    const auto v = [&](std::size_t i) { return std::int64_t{values[i]}; };
    if (values.size() == 12) {
        return Strut{v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11)};
    }
    if (values.size() == 4) {
        constexpr std::int64_t kAll = std::numeric_limits<std::int32_t>::max();
        return Strut{v(0), v(1), v(2), v(3), 0, kAll, 0, kAll, 0, kAll, 0, kAll};
    }
    return std::nullopt;
}

std::vector<ScreenRect> UsableAreas(const std::vector<ScreenRect>& monitors, int screenWidth, int screenHeight,
                                    const std::vector<Strut>& struts, std::optional<ScreenRect> workArea) {
    const Screen screen(monitors, screenWidth, screenHeight);
    std::vector<ScreenRect> rooms;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        Edges usable = screen.Monitor(i);
        for (const Strut& s : struts) {
            Edges cut = usable;
            for (const Side side : kSides) {
                const Reach r = ReachOf(s, side);
                if (screen.StandsOn(r, side, i)) Cut(cut, side, screen.EdgeLeft(side, r.depth));
            }
            if (!Empty(cut)) usable = cut;
        }
        // Chosen on purpose: docs/decisions.md, "One work area against the panels of each monitor".
        // One rectangle cannot say which monitor a panel stands on: window
        // managers cut it by every monitor's panels, halved at that
        // (openbox), or by none (icewm, xfwm4). An edge that only another
        // monitor's panel explains is passed over; one cut deeper than
        // every such panel is the window manager's own room (a toolbar
        // without a strut) and is kept.
        if (workArea) {
            const Edges w = EdgesOf(*workArea);
            Edges cut = usable;
            for (const Side side : kSides) {
                const std::int64_t depth = side == kLeft    ? w.left
                                           : side == kRight ? std::int64_t{screenWidth} - w.right
                                           : side == kTop   ? w.top
                                                            : std::int64_t{screenHeight} - w.bottom;
                const bool explained = std::any_of(struts.begin(), struts.end(), [&](const Strut& s) {
                    const Reach r = ReachOf(s, side);
                    return r.depth >= depth && !screen.StandsOn(r, side, i);
                });
                if (depth > 0 && !explained) Cut(cut, side, screen.EdgeLeft(side, depth));
            }
            if (!Empty(cut)) usable = cut;
        }
        rooms.push_back({static_cast<int>(usable.left), static_cast<int>(usable.top),
                         static_cast<int>(usable.right - usable.left), static_cast<int>(usable.bottom - usable.top)});
    }
    return rooms;
}

}  // namespace quarnel
