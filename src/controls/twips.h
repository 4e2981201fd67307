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

// A rounded value brought inside the range of T, so that no place,
// however far off, wraps round.
template <typename T>
T Saturated(double value) {
    constexpr double kLow = std::numeric_limits<T>::min();
    constexpr double kHigh = std::numeric_limits<T>::max();
    return static_cast<T>(value < kLow ? kLow : value > kHigh ? kHigh : value);
}

// The saved place at a screen scale (device pixels to a logical pixel):
// twips from the frame's device pixels, and back, rounding to the nearest.
// At any scale up to 15, a place saved from a device pixel reads back as
// that very pixel, so a frame reopens where it was closed.
inline std::int32_t DeviceToTwips(std::int64_t device, double scale) {
    return Saturated<std::int32_t>(std::round(static_cast<double>(device) * kTwipsPerPixel / scale));
}

inline int TwipsToDevice(std::int64_t twips, double scale) {
    return Saturated<int>(std::round(static_cast<double>(twips) * scale / kTwipsPerPixel));
}

}  // namespace quarnel
