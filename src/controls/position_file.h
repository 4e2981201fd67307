// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The window position file: eight bytes, the top and then the left edge of
// the window's outer frame, signed 32-bit little-endian, in twips.
#pragma once

#include <sys/types.h>

#include <cstddef>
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

// Both read and write only a regular file under the name itself that is the
// user's own and has no other name: a symbolic link (wherever it leads), a
// hard link, another user's file, a FIFO, a device, a socket or a folder in
// its place is neither opened nor changed, and the window opens at its
// design place. Another user's link in a shared folder thus cannot turn the
// save into a write to a file of ours, nor their file place our window.
// Nothing when the file is missing, unreadable or shorter than eight bytes.
std::optional<SavedPosition> ReadPositionFile(const std::string& path);
// Replaces the first eight bytes and keeps any after them; creates a
// missing file. False when the file could not be written: a file made here
// is removed again, and one that was there keeps its bytes.
bool WritePositionFile(const std::string& path, SavedPosition position);

// The system calls the file goes through. Only tests put others in place:
// to move between the look at the name and the open, or to fail a write,
// whatever the C library makes of open under the build's flags.
struct PositionFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*pwrite)(int fd, const void* bytes, std::size_t count, off_t offset);
};
PositionFileCalls& PositionFileSystemCalls();

}  // namespace quarnel
