// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/position_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "support/alarm_guard.h"
#include "support/nobody.h"
#include "support/scratch_folder.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

using testing::kNobody;

// Another program's move between the look at the name and the open: armed
// for the next open of one path, it runs just before that open.
std::string rivalPath;
// Empty means that nothing is armed. open() at the end of the file empties this before it runs the
// move, so a value still set after an operation means that the path was not opened.
std::function<void()> rival;

int OpenAfterRival(const char* path, int flags, mode_t mode) {
    if (rival && rivalPath == path) std::exchange(rival, nullptr)();
    return ::open(path, flags, mode);
}

class PositionFile : public ::testing::Test {
protected:
    void TearDown() override { PositionFileSystemCalls() = systemCalls_; }

    void Write(const Bytes& bytes) {
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void WriteAt(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadAt(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Bytes Read() const {
        std::ifstream in(path_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    const testing::ScratchFolder scratch_{"position"};
    const fs::path dir_ = scratch_.path();
    const std::string path_ = scratch_.File(kPositionFileName);
    const PositionFileCalls systemCalls_ = PositionFileSystemCalls();
};

TEST_F(PositionFile, ReadsTopThenLeftLittleEndian) {
    // Low byte first: 0x68 + 0x01 * 256 = 360 is the top and 0x0B + 0x04 * 256 = 1035 is the left.
    Write({0x68, 0x01, 0x00, 0x00, 0x0B, 0x04, 0x00, 0x00});
    EXPECT_EQ(ReadPositionFile(path_), (SavedPosition{360, 1035}));
    // The two ends of the signed 32-bit range, 0x80000000 and 0x7FFFFFFF. The ninth byte must be
    // ignored, not make the file invalid.
    Write({0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x01});
    EXPECT_EQ(ReadPositionFile(path_),
              (SavedPosition{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}));
}

TEST_F(PositionFile, MissingOrShortFilesGiveNothing) {
    EXPECT_EQ(ReadPositionFile(path_), std::nullopt);
    EXPECT_FALSE(fs::exists(path_)) << "reading made the file";
    // From four bytes on the top is complete, but half a position still counts as none.
    for (std::size_t size = 0; size < 8; ++size) {
        Write(Bytes(size, 0x11));
        EXPECT_EQ(ReadPositionFile(path_), std::nullopt) << size << " bytes";
    }
}

TEST_F(PositionFile, WriteCreatesAMissingFile) {
    ASSERT_TRUE(WritePositionFile(path_, {-15, 3000}));
    // -15 is 0xFFFFFFF1 in two's complement and 3000 is 0x0BB8, both stored low byte first.
    EXPECT_EQ(Read(), (Bytes{0xF1, 0xFF, 0xFF, 0xFF, 0xB8, 0x0B, 0x00, 0x00}));
}

TEST_F(PositionFile, WriteReplacesTheFirstEightBytesAndKeepsTheRest) {
    Write({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(WritePositionFile(path_, {360, 1035}));
    // Bytes 9 to 11 survive only if the write opens the file without truncating it.
    EXPECT_EQ(Read(), (Bytes{0x68, 0x01, 0x00, 0x00, 0x0B, 0x04, 0x00, 0x00, 9, 10, 11}));
}

TEST_F(PositionFile, WriteThatCannotHappenSaysSo) {
    // The write creates a missing file but not a missing parent folder.
    EXPECT_FALSE(WritePositionFile((dir_ / "missing-folder" / kPositionFileName).string(), {1, 2}));
    fs::create_directory(path_);
    EXPECT_FALSE(WritePositionFile(path_, {1, 2}));
}

// What stands where the file should be, made at the given path; the
// descriptor it leaves open (or -1) is closed after the case.
struct OddFile {
    const char* what;
    // Returns a descriptor to keep open during the case, -1 when there is none, or -2 when the
    // setup failed.
    std::function<int(const std::string&)> make;
    // What fs::status must report after the read and the write. It follows links, so for a link
    // this is the type of the target, or not_found when there is no target.
    fs::file_type type;
};

int MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the copy stops one byte short of its end, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // It is bind that makes the socket's name appear in the folder.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(::listen(fd, 1), 0);
    return fd;
}

// The target need not exist. Returns -1 so that the result can be passed on as that of
// OddFile::make.
int MakeLink(const std::string& path, const char* target) {
    fs::create_symlink(target, path);
    return -1;
}

TEST_F(PositionFile, OnlyARegularFileIsReadOrWritten) {
    const OddFile cases[] = {
        {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0666) == 0 ? -1 : -2; }, fs::file_type::fifo},
        {"a link to /dev/null", [](const std::string& p) { return MakeLink(p, "/dev/null"); },
         fs::file_type::character},
        {"a link to a regular file",
         [](const std::string& p) {
             // Eight bytes are enough for a position, so a read that followed the link would
             // succeed and the case would fail.
             std::ofstream(p + ".target") << "12345678";
             return MakeLink(p, (p + ".target").c_str());
         },
         fs::file_type::regular},
        {"a dangling link", [](const std::string& p) { return MakeLink(p, (p + ".target").c_str()); },
         fs::file_type::not_found},
        {"a link to /dev/zero", [](const std::string& p) { return MakeLink(p, "/dev/zero"); },
         fs::file_type::character},
        {"a socket", MakeSocket, fs::file_type::socket},
        {"a folder", [](const std::string& p) { return fs::create_directory(p) ? -1 : -2; }, fs::file_type::directory},
    };
    // A plain open of the FIFO would wait for a partner that never comes, so the guard must stand
    // before the first case.
    const testing::AlarmGuard alarm(20);
    for (const OddFile& odd : cases) {
        const int held = odd.make(path_);
        // Stop here, because the read check below would also pass for a name that was never made.
        ASSERT_NE(held, -2) << odd.what;
        EXPECT_EQ(ReadPositionFile(path_), std::nullopt) << odd.what;
        EXPECT_FALSE(WritePositionFile(path_, {360, 1035})) << odd.what;
        // For the dangling link, not_found also shows that the write did not create the target
        // through the link.
        EXPECT_EQ(fs::status(path_).type(), odd.type) << odd.what;
        if (fs::exists(path_ + ".target")) {
            std::ifstream in(path_ + ".target");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "12345678") << odd.what;
        }
        // Only the socket case hands back a descriptor.
        if (held >= 0) ::close(held);
        // This removes a link itself and not its target, which is why the target has its own line.
        // The next case needs both names free.
        fs::remove(path_);
        fs::remove(path_ + ".target");
    }
}

// A hard link at `link` to `target`, made as nobody in a sticky folder open
// to all where the test runs as root, else by the user.
bool LinkAsNobody(const std::string& target, const fs::path& folder, const std::string& link) {
    if (::geteuid() != 0) return ::link(target.c_str(), link.c_str()) == 0;
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool made = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::link(target.c_str(), link.c_str()) == 0;
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whose the file is and how many names it has: only the user's own file
// under this one name places the window or takes its place. Another user
// may plant a hard link to a file of the user's that they may write (the
// kernel's link protection allows that much), and as root the link is made
// as that user; without root the link is the same inode made by us.
TEST_F(PositionFile, OnlyTheUsersOwnFileUnderOneNameIsReadOrWritten) {
    const std::string victim = (dir_ / "victim").string();
    const std::string kept = "12345678tail";
    const auto linkAsNobody = [&] { return LinkAsNobody(victim, dir_, path_); };
    const auto othersFile = [&](fs::perms mode) {
        WriteAt(path_, kept);
        fs::permissions(path_, mode);
        return ::chown(path_.c_str(), kNobody, kNobody) == 0;
    };
    // Where nobody cannot reach the folder that holds dir_ (which the row
    // opens to all), the link cannot be planted as nobody.
    const bool nobodyLinks = ::geteuid() != 0 || testing::NobodyReaches(dir_.parent_path());
    struct Case {
        const char* what;
        std::function<bool()> make;
        bool needsAnotherUser;
        bool needsNobodyInTheFolder = false;
    };
    const Case cases[] = {
        {"a hard link planted by another user to a 0666 file of the user's",
         [&] {
             WriteAt(victim, kept);
             fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
             return linkAsNobody();
         },
         false, true},
        {"a hard link the user made to the file",
         [&] {
             WriteAt(path_, kept);
             return ::link(path_.c_str(), victim.c_str()) == 0;
         },
         false},
        {"another user's 0644 file", [&] { return othersFile(static_cast<fs::perms>(0644)); }, true},
        {"another user's 0666 file", [&] { return othersFile(static_cast<fs::perms>(0666)); }, true},
    };
    for (const Case& row : cases) {
        if (row.needsAnotherUser && ::geteuid() != 0) continue;    // no file of another user's can be made
        if (row.needsNobodyInTheFolder && !nobodyLinks) continue;  // skipped below, once the other rows ran
        ASSERT_TRUE(row.make()) << row.what;
        EXPECT_EQ(ReadPositionFile(path_), std::nullopt) << row.what;
        EXPECT_FALSE(WritePositionFile(path_, {360, 1035})) << row.what;
        EXPECT_EQ(ReadAt(path_), kept) << row.what;
        fs::remove(path_);
        fs::remove(victim);
    }
    if (!nobodyLinks) {
        GTEST_SKIP() << "nobody cannot reach " << dir_.parent_path() << ", where another user's link is planted";
    }
}

// A save that the system stops: the first write puts `room` bytes, or
// fails with ENOSPC where that is 0 (a full disk); every later one works,
// as putting the old bytes back does within the file's old size, and as a
// second write would where a file-size limit let the first bytes through.
std::size_t room = 0;
int writes = 0;
ssize_t WriteStoppingShort(int fd, const void* bytes, std::size_t count, off_t offset) {
    if (++writes > 1) return ::pwrite(fd, bytes, count, offset);
    if (room > 0) return ::pwrite(fd, bytes, std::min(count, room), offset);
    errno = ENOSPC;
    return -1;
}

TEST_F(PositionFile, AFailedSaveLeavesNoNewFileAndKeepsAnOldOne) {
    const std::optional<std::string> before[] = {std::nullopt, "", "abc", "12345678", "12345678tail"};
    struct Stop {
        const char* what;
        std::size_t room;
    };
    for (const Stop& stop :
         {Stop{"a full disk", 0}, Stop{"4 bytes of 8 written", 4}, Stop{"7 bytes of 8 written", 7}}) {
        for (const auto& old : before) {
            const std::string what = (old ? "'" + *old + "'" : std::string("no file")) + ", " + stop.what;
            if (old) WriteAt(path_, *old);
            room = stop.room;
            writes = 0;
            PositionFileSystemCalls().pwrite = WriteStoppingShort;
            EXPECT_FALSE(WritePositionFile(path_, {360, 1035})) << what;
            PositionFileSystemCalls() = systemCalls_;
            EXPECT_GT(writes, 0) << what << ": nothing was written";
            if (old) {
                EXPECT_EQ(ReadAt(path_), *old) << what;
            } else {
                EXPECT_FALSE(fs::exists(path_)) << what << ": the file made stays";
            }
            fs::remove(path_);
        }
    }
}

TEST_F(PositionFile, AFifoWithAReaderGetsNothing) {
    ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0);
    const testing::AlarmGuard alarm(20);
    // Without O_NONBLOCK this open would wait for a writer. With a reader present, even a
    // non-blocking open for writing would succeed, so the write has to refuse the FIFO because of
    // its type.
    const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(WritePositionFile(path_, {360, 1035}));
    unsigned char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into it
    EXPECT_EQ(ReadPositionFile(path_), std::nullopt);
    ::close(reader);
}

// Not even opened: a device may act on the open alone. inotify sees every
// open of a FIFO or of the file a link leads to.
TEST_F(PositionFile, ANameThatIsNoRegularFileIsNeverOpened) {
    // The link's target holds eight bytes, so it would be a readable position if it were opened.
    const std::string target = path_ + ".target";
    std::ofstream(target) << "12345678";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0); }},
        {"a link to a regular file", [&] { fs::create_symlink(target, path_); }},
    };
    const testing::AlarmGuard alarm(20);
    for (const auto& [what, make] : cases) {
        make();
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        // For the link, the file to watch is the one an open through it would reach.
        const std::string watched = fs::is_fifo(path_) ? path_ : target;
        // The watch needs an existing file, and by starting after make() it does not count the
        // opens of the setup.
        ASSERT_GE(::inotify_add_watch(watch, watched.c_str(), IN_OPEN), 0);
        EXPECT_EQ(ReadPositionFile(path_), std::nullopt) << what;
        EXPECT_FALSE(WritePositionFile(path_, {360, 1035})) << what;
        alignas(inotify_event) char events[4096];
        // The descriptor is non-blocking, so with no event queued the read fails at once instead
        // of waiting.
        EXPECT_LT(::read(watch, events, sizeof events), 0) << what << ": opened";
        // A plain open shows that the watch would have seen one.
        ::close(::open(watched.c_str(), O_RDONLY | O_NONBLOCK));
        EXPECT_GT(::read(watch, events, sizeof events), 0) << what;
        ::close(watch);
        fs::remove(path_);
    }
}

// Sees whether a file is opened from now on.
class OpenWatch {
public:
    // The watch is tied to the file and not to its name, and it misses opens made before this
    // point. Create it after the setup has written the file.
    explicit OpenWatch(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(fd_, path.c_str(), IN_OPEN), 0) << path;
    }
    ~OpenWatch() { ::close(fd_); }
    // Never waits. The events it reads leave the queue, so a second call reports only later opens.
    bool Opened() const {
        alignas(inotify_event) char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
};

class PositionFileRace : public PositionFile {
protected:
    // Runs `op` (true when it read or wrote) with the rival's move armed.
    bool WithRival(const std::function<bool()>& op, std::function<void()> move) {
        PositionFileSystemCalls().open = OpenAfterRival;
        rivalPath = path_;
        rival = std::move(move);
        const bool done = op();
        EXPECT_FALSE(rival) << "the file was never opened";
        rival = nullptr;
        return done;
    }

    // The base must run first, since it sets path_.
    void SetUp() override {
        PositionFile::SetUp();
        other_ = path_ + ".other";
    }

    std::string other_;
    const std::pair<const char*, std::function<bool()>> ops_[2] = {
        {"read", [this] { return ReadPositionFile(path_).has_value(); }},
        {"write",
         [this] {
             return WritePositionFile(path_, {360, 1035});
         }},
    };
};

TEST_F(PositionFileRace, ALinkSwappedInIsNotFollowed) {
    for (const auto& [what, op] : ops_) {
        WriteAt(path_, "12345678");
        WriteAt(other_, "87654321");
        // Made after WriteAt has written the file, so that this open does not count.
        const OpenWatch watch(other_);
        EXPECT_FALSE(WithRival(op, [this] {
            fs::remove(path_);
            fs::create_symlink(other_, path_);
        })) << what;
        // Ask before ReadAt, which opens the target itself.
        EXPECT_FALSE(watch.Opened()) << what << ": the link's target was opened";
        EXPECT_EQ(ReadAt(other_), "87654321") << what;
        fs::remove(path_);
    }
}

TEST_F(PositionFileRace, AnotherFileSwappedInIsNeitherReadNorWritten) {
    for (const auto& [what, op] : ops_) {
        WriteAt(path_, "12345678");
        WriteAt(other_, "87654321");
        // The newcomer is a regular file too, so a check of the type alone would let it through.
        // The operation has to notice that it opened a different file from the one it looked at.
        EXPECT_FALSE(WithRival(op, [this] { fs::rename(other_, path_); })) << what;
        EXPECT_EQ(ReadAt(path_), "87654321") << what;
    }
}

TEST_F(PositionFileRace, AHardLinkMadeAfterTheLookIsNeitherReadNorWritten) {
    for (const auto& [what, op] : ops_) {
        WriteAt(path_, "12345678");
        EXPECT_FALSE(WithRival(op, [this] { fs::create_hard_link(path_, other_); })) << what;
        EXPECT_EQ(ReadAt(other_), "12345678") << what;
        fs::remove(other_);
    }
}

// A FIFO with no one at its other end: an open that waited for one would
// hang the start or the exit.
TEST_F(PositionFileRace, AFifoSwappedInIsNotWaitedFor) {
    const testing::AlarmGuard alarm(20);
    for (const auto& [what, op] : ops_) {
        WriteAt(path_, "12345678");
        EXPECT_FALSE(WithRival(op, [this] {
            fs::remove(path_);
            ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0);
        })) << what;
        // The FIFO must still be there: the write may not replace it with a file of its own.
        EXPECT_TRUE(fs::is_fifo(path_)) << what;
        fs::remove(path_);
    }
}

// The save makes a missing file; what another program makes there first is
// used only when it is a regular file.
TEST_F(PositionFileRace, WhatAppearsBeforeTheCreationIsUsedOnlyWhenARegularFile) {
    const testing::AlarmGuard alarm(20);
    int reader = -1;
    std::optional<OpenWatch> watch;
    EXPECT_FALSE(WithRival(
        [this] {
            return WritePositionFile(path_, {360, 1035});
        },
        [&] {
            ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0);
            reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
            watch.emplace(path_);
        }));
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(watch->Opened()) << "the FIFO was opened";
    unsigned char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    fs::remove(path_);

    EXPECT_TRUE(WithRival(
        [this] {
            return WritePositionFile(path_, {360, 1035});
        },
        [this] { WriteAt(path_, "abcdefghtail"); }));
    EXPECT_EQ(ReadAt(path_), std::string("\x68\x01\x00\x00\x0B\x04\x00\x00", 8) + "tail");
}

}  // namespace
}  // namespace quarnel
