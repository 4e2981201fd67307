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

// Opens the position file only when it is a regular file (or a link to one).
// O_NONBLOCK keeps the open of a FIFO from waiting for its other end, and
// O_NOCTTY keeps a terminal from becoming ours; the type is checked on the
// descriptor itself, so nothing can swap the file in between.
int OpenRegularFile(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<SavedPosition> ReadPositionFile(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY);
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
    const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT);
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
