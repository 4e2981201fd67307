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

// The saved place at a screen scale (device pixels to a logical pixel):
// twips from the frame's device pixels, and back, rounding to the nearest.
// At any scale up to 15, a place saved from a device pixel reads back as
// that very pixel, so a frame reopens where it was closed.
inline std::int32_t DeviceToTwips(std::int64_t device, double scale) {
    const double twips = std::round(static_cast<double>(device) * kTwipsPerPixel / scale);
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(twips < kLow ? kLow : twips > kHigh ? kHigh : twips);
}

inline int TwipsToDevice(std::int64_t twips, double scale) {
    const double device = std::round(static_cast<double>(twips) * scale / kTwipsPerPixel);
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(device < kLow ? kLow : device > kHigh ? kHigh : device);
}

}  // namespace quarnel
