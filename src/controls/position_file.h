// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The window position file: eight bytes, the top and then the left edge of
// the window's outer frame, signed 32-bit little-endian, in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarnel {

inline constexpr const char* kPositionFileName = "Quarnel1.Ini";

struct SavedPosition {
    std::int32_t top = 0;
    std::int32_t left = 0;
    bool operator==(const SavedPosition&) const = default;
};

// Both read and write only a regular file, or one a symbolic link leads to:
// a FIFO, a device, a socket or a folder in its place is left alone.
// Nothing when the file is missing, unreadable or shorter than eight bytes.
std::optional<SavedPosition> ReadPositionFile(const std::string& path);
// Replaces the first eight bytes and keeps any after them; creates a
// missing file. False when the file could not be written.
bool WritePositionFile(const std::string& path, SavedPosition position);

// A screen's available area (without panels and docks), in logical pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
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

// Where a frame saved at `frame` opens. While its title bar (the frame's top
// strip) shows on one of the areas it stays where it is; otherwise the whole
// frame goes inside the nearest area, or to that area's top-left corner where
// it is larger than the area.
FramePlace PlaceFrame(FramePlace frame, int clientWidth, int clientHeight, FrameMargins margins,
                      const std::vector<ScreenRect>& areas);

}  // namespace quarnel
