// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/struts.h"

#include <algorithm>
#include <limits>

namespace quarnel {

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

ScreenRect UsableArea(ScreenRect monitor, int screenWidth, int screenHeight, const std::vector<Strut>& struts) {
    // Edges as [low, high) in the screen's pixels.
    struct Edges {
        std::int64_t left, top, right, bottom;
    };
    const Edges whole{monitor.x, monitor.y, std::int64_t{monitor.x} + monitor.width,
                      std::int64_t{monitor.y} + monitor.height};
    Edges usable = whole;
    // The stretch [start, end] along an edge meets the monitor's [low, high).
    const auto along = [](std::int64_t start, std::int64_t end, std::int64_t low, std::int64_t high) {
        return start <= end && start < high && end >= low;
    };
    for (const Strut& s : struts) {
        Edges cut = usable;
        if (s.left > 0 && along(s.leftStartY, s.leftEndY, whole.top, whole.bottom)) {
            cut.left = std::max(cut.left, s.left);
        }
        if (s.right > 0 && along(s.rightStartY, s.rightEndY, whole.top, whole.bottom)) {
            cut.right = std::min(cut.right, screenWidth - s.right);
        }
        if (s.top > 0 && along(s.topStartX, s.topEndX, whole.left, whole.right)) {
            cut.top = std::max(cut.top, s.top);
        }
        if (s.bottom > 0 && along(s.bottomStartX, s.bottomEndX, whole.left, whole.right)) {
            cut.bottom = std::min(cut.bottom, screenHeight - s.bottom);
        }
        if (cut.left < cut.right && cut.top < cut.bottom) usable = cut;
    }
    return {static_cast<int>(usable.left), static_cast<int>(usable.top), static_cast<int>(usable.right - usable.left),
            static_cast<int>(usable.bottom - usable.top)};
}

}  // namespace quarnel
