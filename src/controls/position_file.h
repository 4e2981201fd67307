// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The window position file: eight bytes, the top and then the left edge of
// the window's outer frame, signed 32-bit little-endian, in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quarnel {

inline constexpr const char* kPositionFileName = "Quarnel1.Ini";

struct SavedPosition {
    std::int32_t top = 0;
    std::int32_t left = 0;
    bool operator==(const SavedPosition&) const = default;
};

// Both read and write only a regular file under the name itself: a symbolic
// link (wherever it leads), a FIFO, a device, a socket or a folder in its
// place is neither opened nor changed, and the window opens at its design
// place. Another user's link in a shared folder thus cannot turn the save
// into a write to a file of ours.
// Nothing when the file is missing, unreadable or shorter than eight bytes.
std::optional<SavedPosition> ReadPositionFile(const std::string& path);
// Replaces the first eight bytes and keeps any after them; creates a
// missing file. False when the file could not be written.
bool WritePositionFile(const std::string& path, SavedPosition position);

}  // namespace quarnel
