// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/position_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace quarnel {
namespace {

std::int32_t FromLittleEndian(const unsigned char* b) {
    const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(u);
}

void ToLittleEndian(std::int32_t value, unsigned char* b) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
}

// Chosen on purpose: docs/decisions.md, "The position file is never a link".
// Opens the position file only when the name itself is a regular file. The
// name is looked at with lstat before anything opens it, so a device under
// it is never opened (some act on open); the open follows no link in the
// last component, and the descriptor must then be the very file that lstat
// saw, so nothing swapped in between is read or written. A missing file is
// created only where nothing stands, and the creation follows no link
// either. O_NONBLOCK and O_NOCTTY are for a FIFO or a terminal swapped in
// after all: the open neither waits nor takes a controlling terminal.
int OpenRegularFile(const std::string& path, int flags, bool create) {
    constexpr int kAlways = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A second round only where a file came into being between lstat and open.
    for (int round = 0; round < 2; ++round) {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            if (errno != ENOENT || !create) return -1;
            const int fd = ::open(path.c_str(), flags | kAlways | O_CREAT | O_EXCL, 0666);
            if (fd >= 0 || errno != EEXIST) return fd;
            continue;
        }
        if (!S_ISREG(named.st_mode)) return -1;
        const int fd = ::open(path.c_str(), flags | kAlways);
        if (fd < 0) return -1;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

}  // namespace

std::optional<SavedPosition> ReadPositionFile(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY, false);
    if (fd < 0) return std::nullopt;
    std::array<unsigned char, 8> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got < bytes.size()) return std::nullopt;
    return SavedPosition{FromLittleEndian(bytes.data()), FromLittleEndian(bytes.data() + 4)};
}

bool WritePositionFile(const std::string& path, SavedPosition position) {
    // No O_TRUNC: bytes behind the first eight belong to whoever put them there.
    const int fd = OpenRegularFile(path, O_WRONLY, true);
    if (fd < 0) return false;
    std::array<unsigned char, 8> bytes{};
    ToLittleEndian(position.top, bytes.data());
    ToLittleEndian(position.left, bytes.data() + 4);
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + put, bytes.size() - put, static_cast<off_t>(put));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        put += static_cast<std::size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    return put == bytes.size() && closed;
}

}  // namespace quarnel
