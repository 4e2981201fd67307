// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Damaged, missing, unreadable, unwritable and odd position files: the
// window still starts at a sensible on-screen place, closes cleanly and
// loses nothing. File modes stop nothing for root, so as root the cases
// that need them run again as nobody (setpriv), on a copy of this program.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "controls/position_file.h"
#include "controls/twips.h"
#include "support/alarm_guard.h"
#include "support/nobody.h"
#include "support/scratch_folder.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

using testing::kNobody;
// Set only for the unprivileged copy. Its presence tells SetUp to use the folder the root run
// prepared instead of making one.
const char* const kChildDirVariable = "QUARNEL_FAULT_DIR";
// Compared with geometry().topLeft(), the corner of the window's contents, while saved places are
// compared with pos(), the corner of its frame.
const QPoint kDesignPlace(69, 24);

class PositionFaults : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* dir = std::getenv(kChildDirVariable)) {
            dir_ = dir;
            child_ = true;
            ASSERT_NE(::geteuid(), 0u) << "the unprivileged run must not be root";
        } else {
            dir_ = scratch_.emplace("faults").path();
            // Readable by the unprivileged run, whatever the umask.
            fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        }
        file_ = (dir_ / kPositionFileName).string();
    }
    void TearDown() override {
        window_.reset();
        scratch_.reset();
    }

    void WriteFile(const Bytes& bytes) {
        std::ofstream out(file_, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that is missing or cannot be opened reads as an empty string, which no saved position
    // equals.
    Bytes ReadFile() const {
        std::ifstream in(file_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Builds the file's eight bytes: top, then left, each a little-endian 32-bit number.
    // Position(3000, 1500) gives B8 0B 00 00 DC 05 00 00. The cast to unsigned makes the shifts
    // plain bit moves for negative values too: -15 becomes F1 FF FF FF.
    static Bytes Position(std::int32_t top, std::int32_t left) {
        Bytes bytes(8, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<char>(static_cast<std::uint32_t>(top) >> (8 * i));
            bytes[4 + i] = static_cast<char>(static_cast<std::uint32_t>(left) >> (8 * i));
        }
        return bytes;
    }

    // Replaces any window of an earlier round and checks what must hold whatever state the file is
    // in, so the tests that loop over bad files rely on the expectations here.
    CalculatorWindow& Open() {
        window_ = std::make_unique<CalculatorWindow>(file_);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        EXPECT_EQ(window_->calculator().Display(), "0");  // start-up ran in full
        // Only the frame's top left corner has to lie on the screen; the rest of the window is not
        // checked.
        EXPECT_TRUE(window_->screen()->geometry().contains(window_->pos()))
            << window_->pos().x() << "," << window_->pos().y();
        return *window_;
    }
    // Closes the window and gives the position it was closed at, as the file would hold it.
    Bytes Close() {
        // Place and scale are taken while the window is still open, so the expected bytes do not
        // depend on what closing does to them.
        const QPoint at = window_->pos();
        const double scale = window_->devicePixelRatio();
        window_->close();
        EXPECT_FALSE(window_->isVisible());
        // The frame's corner in device pixels, as twips at the screen's scale.
        const auto twips = [scale](int logical) { return DeviceToTwips(qRound(logical * scale), scale); };
        return Position(twips(at.y()), twips(at.x()));
    }

    // As root, hands the rest of the test to a copy of this program running
    // as nobody, with the prepared folder; true when it did (or skipped the
    // test, where nobody cannot reach what the run needs), and the caller
    // returns. Elsewhere the test goes on in this process.
    bool HandedToNobody() {
        if (child_ || ::geteuid() != 0) return false;
        const fs::path copy = dir_.parent_path() / (dir_.filename().string() + "-program");
        fs::copy_file("/proc/self/exe", copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        // A locale built under a private folder (the package build's) goes
        // beside the copy, where nobody can read it.
        std::optional<fs::path> locales;
        if (const char* from = std::getenv("LOCPATH")) {
            locales = dir_.parent_path() / (dir_.filename().string() + "-locales");
            fs::copy(from, *locales, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            for (const auto& entry : fs::recursive_directory_iterator(*locales)) {
                fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
            }
            fs::permissions(*locales, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        }
        const auto clean_up = [&] {
            fs::remove(copy);
            if (locales) fs::remove_all(*locales);
        };
        for (const fs::path& needed : {copy, dir_, locales.value_or(dir_)}) {
            if (testing::NobodyReaches(needed)) continue;
            clean_up();
            [&] { GTEST_SKIP() << "nobody cannot reach " << needed << ", which the unprivileged run needs"; }();
            return true;
        }
        const std::string filter = std::string("--gtest_filter=PositionFaults.") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kChildDirVariable, dir_.c_str(), 1);
            ::setenv("HOME", dir_.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
            if (locales) ::setenv("LOCPATH", locales->c_str(), 1);
            ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", copy.c_str(),
                     filter.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        clean_up();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged run failed";
        return true;
    }
    void GiveToNobody(const fs::path& path) {
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        }
    }

    std::optional<testing::ScratchFolder> scratch_;  // none in the unprivileged run, which uses its parent's
    fs::path dir_;
    std::string file_;
    bool child_ = false;
    std::unique_ptr<CalculatorWindow> window_;
};

TEST_F(PositionFaults, MissingFileOpensAtTheDesignPlaceAndIsCreated) {
    Open();
    EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace);
    const Bytes saved = Close();
    EXPECT_EQ(ReadFile(), saved);
}

TEST_F(PositionFaults, ShortFilesOpenAtTheDesignPlace) {
    // Sizes 4 to 7 hold a complete top of 3000 but not a whole left; even then no half of the
    // position may be used.
    for (std::size_t size = 0; size < 8; ++size) {
        WriteFile(Position(3000, 1500).substr(0, size));
        Open();
        EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace) << size << " bytes";
        EXPECT_EQ(ReadFile(), Close()) << size << " bytes";
    }
}

TEST_F(PositionFaults, ExactlyEightBytesOpenThereAndTrailingBytesAreKept) {
    // The length is given because the tail begins with a zero byte, at which a plain C string
    // would end.
    const Bytes tail("\x00\xFFother program's bytes\n", 24);
    WriteFile(Position(3000, 1500) + tail);
    Open();
    // At 15 twips to the pixel, left 1500 and top 3000 are 100 and 200.
    EXPECT_EQ(window_->pos(), QPoint(100, 200));
    window_->move(150, 250);
    // The move has to reach the platform's window before the place is compared and saved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->windowHandle()->framePosition() == QPoint(150, 250); }));
    EXPECT_EQ(window_->pos(), QPoint(150, 250));
    const Bytes closed = Close();
    EXPECT_EQ(ReadFile(), closed + tail);
}

TEST_F(PositionFaults, ExtremeValuesAreBroughtOnScreen) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Pairs are top first, as in the file. The last one, -450 and 300, is 30 pixels above the
    // screen and 20 in from its left edge. Open does the on-screen check.
    for (const auto& [top, left] : {std::pair{kMin, kMin},
                                    {kMax, kMax},
                                    {kMin, kMax},
                                    {-15, -30000},
                                    {9000000, 120},
                                    {120, 9000000},
                                    {-450, 300}}) {
        WriteFile(Position(top, left));
        Open();
        EXPECT_EQ(ReadFile().size(), 8u);
        Close();
    }
}

TEST_F(PositionFaults, FolderInPlaceOfTheFileIsLeftAlone) {
    fs::create_directory(file_);
    Open();
    EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace);
    Close();
    EXPECT_TRUE(fs::is_directory(file_));
}

// A link under the file's name is neither followed to read nor written
// through: the window opens at its design place and whatever the link
// leads to keeps every byte, also where another user planted the link in a
// folder everyone may write to (a mode the kernel's protection of links in
// sticky folders does not cover).
TEST_F(PositionFaults, LinkInPlaceOfTheFileIsNeitherReadNorWrittenThrough) {
    // Outside the test folder, which the last case opens to everyone; TearDown does not know of
    // it, so the test removes it itself.
    const fs::path home = dir_.parent_path() / (dir_.filename().string() + "-home");
    fs::create_directories(home);
    const fs::path victim = home / "victim";
    // Begins with a valid position, so a link that was followed would show twice: the window would
    // open at (100, 200), and closing it at another place would change these bytes.
    const Bytes kept = Position(3000, 1500) + "the user's own bytes";
    struct Case {
        const char* what;
        fs::path target;
        bool planted;
    };
    const Case cases[] = {
        {"a link to a file of the user's", victim, false},
        {"a dangling link", home / "not-there", false},
        {"a link planted by another user in a mode-0777 folder", victim, true},
    };
    for (const Case& link : cases) {
        fs::remove(victim);
        std::ofstream(victim, std::ios::binary) << kept;
        if (link.planted) fs::permissions(dir_, fs::perms::all);
        fs::create_symlink(link.target, file_);
        if (link.planted && ::geteuid() == 0) {
            // lchown changes the owner of the link itself, where chown would change the victim's.
            EXPECT_EQ(::lchown(file_.c_str(), kNobody, kNobody), 0);
        }
        Open();
        EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace) << link.what;
        window_->move(300, 200);
        Close();
        EXPECT_TRUE(fs::is_symlink(file_)) << link.what;
        std::ifstream in(victim, std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), kept) << link.what;
        // Opening a dangling link to create a file would make its target.
        EXPECT_FALSE(fs::exists(home / "not-there")) << link.what;
        fs::remove(file_);
        window_.reset();
    }
    fs::remove_all(home);
}

// Only the user's own file under one name places the window or takes its
// place: a hard link (to a file of the user's elsewhere, or one the user
// made) and another user's file are left as they are, whether they stood
// there at the start or came while the window was open.
TEST_F(PositionFaults, HardLinksAndOtherUsersFilesAreNeitherReadNorWritten) {
    const fs::path elsewhere = dir_.parent_path() / (dir_.filename().string() + "-elsewhere");
    const Bytes kept = Position(3000, 1500) + "tail";
    const auto othersFile = [&](fs::perms mode) {
        WriteFile(kept);
        fs::permissions(file_, mode);
        EXPECT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a hard link to another file of the user's",
         [&] {
             std::ofstream(elsewhere, std::ios::binary) << kept;
             fs::create_hard_link(elsewhere, file_);
         }},
        {"a hard link the user made to the file",
         [&] {
             WriteFile(kept);
             fs::create_hard_link(file_, elsewhere);
         }},
        {"another user's 0644 file", [&] { othersFile(static_cast<fs::perms>(0644)); }},
        {"another user's 0666 file", [&] { othersFile(static_cast<fs::perms>(0666)); }},
    };
    for (const auto& [what, plant] : cases) {
        const bool othersUser = std::string_view(what).starts_with("another user");
        if (othersUser && ::geteuid() != 0) continue;  // no file of another user's can be made
        for (const bool whileOpen : {false, true}) {
            const std::string row = std::string(what) + (whileOpen ? ", planted while open" : ", planted before");
            if (!whileOpen) plant();
            Open();
            EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace) << row;
            if (whileOpen) plant();
            window_->move(300, 200);
            Close();
            EXPECT_EQ(ReadFile(), kept) << row;
            window_.reset();
            fs::remove(file_);
            fs::remove(elsewhere);
        }
    }
}

// Neither read nor written: a FIFO would block, a device gives or swallows
// bytes that are no position, and a socket cannot be opened.
TEST_F(PositionFaults, NoRegularFileInPlaceOfTheFileIsLeftAlone) {
    const auto link = [this](const char* target) { fs::create_symlink(target, file_); };
    // Each entry is made only when its turn comes, since all of them use the same path.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a FIFO", [this] { ASSERT_EQ(::mkfifo(file_.c_str(), 0666), 0); }},
        {"a link to /dev/null", [&] { link("/dev/null"); }},
        {"a link to /dev/zero", [&] { link("/dev/zero"); }},
        {"a link to /dev/full", [&] { link("/dev/full"); }},
        {"a socket",
         [this] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // One byte less than the array is copied into a zeroed structure, so the path stays
             // terminated.
             std::strncpy(address.sun_path, file_.c_str(), sizeof address.sun_path - 1);
             ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(fd);  // the socket file stays
         }},
    };
    // A blocked open would hang the test instead of failing it; the guard stays in force for the
    // whole loop.
    const testing::AlarmGuard alarm(30);
    for (const auto& [what, make] : cases) {
        make();
        // symlink_status does not follow links, so a link replaced by a regular file shows as a
        // change of type.
        const fs::file_type type = fs::symlink_status(file_).type();
        Open();
        EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace) << what;
        Close();
        EXPECT_EQ(fs::symlink_status(file_).type(), type) << what;
        fs::remove(file_);
    }
}

// A save that the system stops after 4 of its 8 bytes, as a limit on the
// size of files (prlimit --fsize=4) does, while a second write would go
// through: closing still ends cleanly, and the file keeps the old place, or
// none is left where there was none.
int writes = 0;
ssize_t WriteHalf(int fd, const void* bytes, std::size_t count, off_t offset) {
    return ::pwrite(fd, bytes, ++writes == 1 ? std::min<std::size_t>(count, 4) : count, offset);
}

TEST_F(PositionFaults, ASaveStoppedHalfWayKeepsTheOldPlaceOrLeavesNoFile) {
    const PositionFileCalls system = PositionFileSystemCalls();
    for (const bool fileBefore : {true, false}) {
        const Bytes old = Position(3000, 1500) + "tail";
        if (fileBefore) WriteFile(old);
        Open();
        window_->move(150, 250);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->windowHandle()->framePosition() == QPoint(150, 250); }));
        writes = 0;
        PositionFileSystemCalls().pwrite = WriteHalf;
        Close();
        PositionFileSystemCalls() = system;
        EXPECT_GT(writes, 0) << "nothing was written";
        if (fileBefore) {
            EXPECT_EQ(ReadFile(), old);
        } else {
            EXPECT_FALSE(fs::exists(file_)) << "the file made stays";
        }
        window_.reset();
        fs::remove(file_);
    }
}

TEST_F(PositionFaults, UnreadableFileOpensAtTheDesignPlaceAndIsStillWritten) {
    if (!child_) {
        WriteFile(Position(3000, 1500) + "tail");
        // Writable but not readable, even for its owner.
        fs::permissions(file_, fs::perms::owner_write);
        GiveToNobody(file_);
        if (HandedToNobody()) return;
    }
    Open();
    EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace);
    const Bytes saved = Close();
    // Added only after closing, so that the test itself can read the result. The tail must survive
    // although the window could not have read it.
    fs::permissions(file_, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFile(), saved + "tail");
}

TEST_F(PositionFaults, ReadOnlyFileIsReadAndLeftAsItWas) {
    // Outside the branch because the copy, which skips the preparation, compares with it too.
    const Bytes old = Position(3000, 1500) + "tail";
    if (!child_) {
        WriteFile(old);
        fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        GiveToNobody(file_);
        if (HandedToNobody()) return;
    }
    Open();
    EXPECT_EQ(window_->pos(), QPoint(100, 200));
    // Moved so that a write would show: (150, 250) would be saved as other bytes than the old
    // ones.
    window_->move(150, 250);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->windowHandle()->framePosition() == QPoint(150, 250); }));
    Close();
    EXPECT_EQ(ReadFile(), old);
}

TEST_F(PositionFaults, ReadOnlyFolderWithoutAFileDoesNotStopClosing) {
    if (!child_) {
        GiveToNobody(dir_);
        // Without write permission on the folder, not even its owner can create a file in it.
        fs::permissions(
            dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
        if (HandedToNobody()) return;
    }
    Open();
    EXPECT_EQ(window_->geometry().topLeft(), kDesignPlace);
    Close();
    EXPECT_FALSE(fs::exists(file_));
}

}  // namespace
}  // namespace quarnel
