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

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t SystemPwrite(int fd, const void* bytes, std::size_t count, off_t offset) {
    return ::pwrite(fd, bytes, count, offset);
}

// A regular file of the user's own under this one name. Another name for it
// (a hard link, which a shared folder lets another user plant even where
// symbolic links are guarded) would take the write to whatever the link
// shares; another user's file would place our window or receive its place.
bool OursAlone(const struct stat& file) {
    return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_uid == ::geteuid();
}

// Removes the file made by this save, and only it: the name must still be
// that file. Whatever another program could swap in between the look and
// the unlink loses only a name in a folder it may write to.
void RemoveMade(const std::string& path, const struct stat& made) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == made.st_dev && named.st_ino == made.st_ino) {
        ::unlink(path.c_str());
    }
}

struct OpenFile {
    int fd = -1;
    bool created = false;
    struct stat status {};
};

// Chosen on purpose: docs/decisions.md, "The position file is never a link".
// Opens the position file only when the name itself is a regular file of
// ours alone. The name is looked at with lstat before anything opens it, so
// a device under it is never opened (some act on open); the open follows no
// link in the last component, and the descriptor must then be the very file
// that lstat saw, still ours alone, so nothing swapped or linked in between
// is read or written. A missing file is created only where nothing stands,
// and the creation follows no link either. O_NONBLOCK and O_NOCTTY are for
// a FIFO or a terminal swapped in after all: the open neither waits nor
// takes a controlling terminal.
OpenFile OpenOwnFile(const std::string& path, bool writing) {
    constexpr int kAlways = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const auto open = PositionFileSystemCalls().open;
    // A second round only where a file came into being between lstat and open.
    for (int round = 0; round < 2; ++round) {
        OpenFile file;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            if (errno != ENOENT || !writing) return {};
            file.fd = open(path.c_str(), O_RDWR | kAlways | O_CREAT | O_EXCL, 0666);
            if (file.fd < 0 && errno == EEXIST) continue;
            file.created = true;
        } else {
            if (!OursAlone(named)) return {};
            // Read as well where we may, to put the old bytes back after a failed write.
            const int access = !writing ? O_RDONLY : (named.st_mode & S_IRUSR) != 0 ? O_RDWR : O_WRONLY;
            file.fd = open(path.c_str(), access | kAlways, 0);
        }
        if (file.fd < 0) return {};
        if (::fstat(file.fd, &file.status) == 0 && OursAlone(file.status) &&
            (file.created || (file.status.st_dev == named.st_dev && file.status.st_ino == named.st_ino))) {
            return file;
        }
        ::close(file.fd);
        if (file.created && file.status.st_ino != 0) RemoveMade(path, file.status);
        return {};
    }
    return {};
}

// The bytes in one write: one that stops short (a file-size limit lets the
// first few through) is a failed save, never finished by a second write
// that would leave the new top beside the old left.
bool PutWhole(int fd, const unsigned char* bytes, std::size_t count) {
    const auto pwrite = PositionFileSystemCalls().pwrite;
    ssize_t n;
    do {
        n = pwrite(fd, bytes, count, 0);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(count);
}

}  // namespace

std::optional<SavedPosition> ReadPositionFile(const std::string& path) {
    const int fd = OpenOwnFile(path, false).fd;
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
    const OpenFile file = OpenOwnFile(path, true);
    if (file.fd < 0) return false;
    std::array<unsigned char, 8> bytes{};
    ToLittleEndian(position.top, bytes.data());
    ToLittleEndian(position.left, bytes.data() + 4);
    std::array<unsigned char, 8> old{};
    const ssize_t oldCount = file.created ? 0 : ::pread(file.fd, old.data(), old.size(), 0);
    const bool written = PutWhole(file.fd, bytes.data(), bytes.size());
    if (!written && !file.created) {
        // Stopped part-way (a full disk, a file-size limit): what was there
        // is put back, as far as the limit lets the same bytes go back.
        if (oldCount > 0) PutWhole(file.fd, old.data(), static_cast<std::size_t>(oldCount));
        if (file.status.st_size < static_cast<off_t>(bytes.size())) {
            if (::ftruncate(file.fd, file.status.st_size) != 0) {
                // Nothing more to be done: the save has failed either way.
            }
        }
    }
    const bool closed = ::close(file.fd) == 0;
    if (file.created && !(written && closed)) RemoveMade(path, file.status);
    return written && closed;
}

PositionFileCalls& PositionFileSystemCalls() {
    static PositionFileCalls calls{SystemOpen, SystemPwrite};
    return calls;
}

}  // namespace quarnel
