// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The window's layout and saved position are in twips, 1440 to the inch:
// 15 twips to a logical pixel at 96 dpi.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quarnel {

constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(std::int64_t twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline std::int32_t PixelsToTwips(std::int64_t pixels) {
    const std::int64_t twips = pixels * kTwipsPerPixel;
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(twips < kLow ? kLow : twips > kHigh ? kHigh : twips);
}

}  // namespace quarnel
