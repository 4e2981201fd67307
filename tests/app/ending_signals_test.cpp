// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The real program ended from outside: by the signals a kill, a closed
// terminal or Ctrl+C send, and by its X server going away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Top 3000, left 1500 twips, and bytes of someone else's after them.
const std::string kSaved = std::string("\xB8\x0B\x00\x00\xDC\x05\x00\x00", 8) + "tail";

// Starts a program in a folder with the given environment added, every
// signal at its default and none blocked, as from an interactive shell.
// Returns once the exec has happened (or failed).
// `inherit`, where given, runs in the child last, to change what the
// program inherits.
pid_t Start(const std::vector<std::string>& argv, const fs::path& dir, const std::vector<std::string>& env,
            int keepFd = -1, const std::function<void()>& inherit = nullptr) {
    int execed[2];
    if (::pipe2(execed, O_CLOEXEC) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid != 0) {
        ::close(execed[1]);
        char byte;
        while (::read(execed[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(execed[0]);
        return pid;
    }
    ::close(execed[0]);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, 0);
    ::dup2(devNull, 1);
    if (keepFd < 0) ::dup2(devNull, 2);
    ::close(devNull);
    if (inherit) inherit();
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

// The wait status once the process has ended, or nothing after the timeout.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// True once the process catches SIGTERM, SIGHUP and SIGINT (its handlers
// are in place), as /proc reports.
bool CatchesEndingSignals(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        const unsigned long long wanted = 1ULL << (SIGTERM - 1) | 1ULL << (SIGHUP - 1) | 1ULL << (SIGINT - 1);
        return (caught & wanted) == wanted;
    }
    return false;
}

// Sees the program read its position file, which the window does as it is
// built: from then on an ending signal saves the place.
class ReadWatch {
public:
    explicit ReadWatch(const fs::path& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(fd_, file.c_str(), IN_CLOSE_NOWRITE), 0) << file;
    }
    ~ReadWatch() { ::close(fd_); }
    // True once the file has been read, waiting up to `timeout`.
    bool Read(std::chrono::milliseconds timeout) {
        pollfd wait{fd_, POLLIN, 0};
        if (!read_ && ::poll(&wait, 1, static_cast<int>(timeout.count())) == 1) {
            alignas(inotify_event) char events[4096];
            read_ = ::read(fd_, events, sizeof events) > 0;
        }
        return read_;
    }

private:
    int fd_;
    bool read_ = false;
};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
std::unique_ptr<T, FreeReply> reply(T* r) {
    return std::unique_ptr<T, FreeReply>(r);
}

// True once the program has a window mapped on the display, looked for among
// the root's children (no window manager frames them here) by _NET_WM_PID;
// false after the timeout.
bool WaitUntilMapped(const std::string& display, pid_t pid, std::chrono::milliseconds timeout) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const auto atom = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto mapped = [&] {
        const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
        if (!tree || !atom) return false;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto owner = reply(xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
                *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) !=
                    static_cast<std::uint32_t>(pid))
                continue;
            const auto attributes =
                reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return true;
        }
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool found = mapped();
    while (!found && std::chrono::steady_clock::now() < deadline && !WaitFor(pid, 0ms)) {
        std::this_thread::sleep_for(10ms);
        found = mapped();
    }
    xcb_disconnect(c);
    return found;
}

struct Inherited;

class Shutdown : public ::testing::Test {
protected:
    // Starts the program as the row hands it on, ends it with SIGTERM once
    // it is shown, and checks what the end leaves.
    void EndOfAProgramThatInherited(const Inherited& row);

    void TearDown() override {
        Stop(program_);
        Stop(server_);
    }

    // A position file the program reads, dated long ago so a write shows.
    void WriteOldFile() {
        std::ofstream(file_, std::ios::binary) << kSaved;
        fs::last_write_time(file_, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    }
    std::string FileBytes() const {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool WrittenSinceWriteOldFile() const {
        return fs::last_write_time(file_) > fs::file_time_type::clock::now() - std::chrono::hours(1);
    }

    const quarnel::testing::ScratchFolder scratch_{"shutdown"};
    const fs::path dir_ = scratch_.path();
    const fs::path file_ = dir_ / "Quarnel1.Ini";
    pid_t program_ = -1;
    pid_t server_ = -1;
};

TEST_F(Shutdown, EndingSignalsSaveThePlaceAndExitCleanly) {
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
        WriteOldFile();
        ReadWatch watch(file_);
        program_ = Start({QUARNEL_PROGRAM}, dir_, {"QT_QPA_PLATFORM=offscreen"});
        ASSERT_TRUE(watch.Read(20s)) << name << ": the window was not built";
        ::kill(program_, signal);
        const auto status = WaitFor(program_, 20s);
        ASSERT_TRUE(status) << name << ": still running";
        program_ = -1;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << name << ": status " << *status << (WIFSIGNALED(*status) ? " (killed by the signal)" : "");
        EXPECT_EQ(FileBytes(), kSaved) << name;  // the same place, the tail kept
        EXPECT_TRUE(WrittenSinceWriteOldFile()) << name << ": the place was not saved";
    }
}

// Where a stopped process stands, unless that is the dynamic loader, the C
// library, the maths library (the loader runs the IFUNC resolvers of both
// as it relocates, before any initialiser; no other library the program
// loads has any), a sanitizer's runtime (whose set-up comes first in a
// sanitizer build) or the program itself: the mapping of its instruction
// (Qt, fontconfig, ...), or what /proc says where it names no instruction.
// Empty while the process is still in one of those.
std::string StoppedInLibraryCode(pid_t pid) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    std::string field, last, all;
    while (syscall >> field) {
        last = field;
        all += field + ' ';
    }
    if (last.rfind("0x", 0) != 0) return "/proc/" + std::to_string(pid) + "/syscall: " + all;
    const unsigned long long pc = std::stoull(last, nullptr, 16);
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        unsigned long long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx", &from, &to) != 2 || pc < from || pc >= to) continue;
        for (const std::string& early :
             {std::string("/ld-linux"), std::string("/libc.so"), std::string("/libm.so"), std::string("/libasan.so"),
              std::string("/libubsan.so"), "/" + fs::path(QUARNEL_PROGRAM).filename().string()}) {
            if (line.find(early) != std::string::npos) return {};
        }
        return line;
    }
    return "pc " + last + " in no mapping";
}

// SIGTERM at moments spread over the first 200 ms after the exec: while the
// options are read, while Qt starts, while the window is built and once it
// shows. The program is stopped at the moment to see where it is: its
// handlers must be in place unless it is still in the dynamic loader (or
// in the few instructions that put the handlers in place), before any
// library's initialiser has run. Then every time it ends with status 0,
// and where the window had been built, its place is saved.
TEST_F(Shutdown, SigtermAtAnyMomentOfTheStartEndsCleanly) {
    int saved = 0, early = 0;
    for (const int ms : {0, 1, 2, 3, 5, 7, 10, 14, 20, 28, 40, 55, 75, 100, 130, 165, 200}) {
        WriteOldFile();
        ReadWatch watch(file_);
        program_ = Start({QUARNEL_PROGRAM}, dir_, {"QT_QPA_PLATFORM=offscreen"});
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ASSERT_EQ(::kill(program_, SIGSTOP), 0);
        int stopped = 0;
        ASSERT_EQ(::waitpid(program_, &stopped, WUNTRACED), program_);
        ASSERT_TRUE(WIFSTOPPED(stopped)) << ms << " ms: ended on its own, status " << stopped;
        const bool catching = CatchesEndingSignals(program_);
        if (!catching) {
            EXPECT_EQ(StoppedInLibraryCode(program_), "") << ms << " ms: running without its handlers";
            ++early;
        }
        const bool built = watch.Read(0ms);
        ASSERT_EQ(::kill(program_, SIGTERM), 0);
        ASSERT_EQ(::kill(program_, SIGCONT), 0);
        const auto status = WaitFor(program_, 20s);
        ASSERT_TRUE(status) << ms << " ms: still running";
        program_ = -1;
        if (catching) {
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
                << ms << " ms: status " << *status << (WIFSIGNALED(*status) ? " (killed by the signal)" : "");
        }
        EXPECT_EQ(FileBytes(), kSaved) << ms << " ms";
        if (built) {
            EXPECT_TRUE(WrittenSinceWriteOldFile()) << ms << " ms: the window was built, its place not saved";
            ++saved;
        }
    }
    std::printf("SIGTERM of 17 moments: %d in the loader, %d after the window was built (place saved)\n", early, saved);
}

// A pipe that is full and that nobody reads, as a terminal's pager left
// standing makes it; the reading end stays open with the test.
class StalledPipe {
public:
    StalledPipe() {
        EXPECT_EQ(::pipe2(fds_, O_CLOEXEC), 0);
        const int flags = ::fcntl(fds_[1], F_GETFL);
        ::fcntl(fds_[1], F_SETFL, flags | O_NONBLOCK);
        const std::string block(4096, 'x');
        while (::write(fds_[1], block.data(), block.size()) > 0) {
        }
        ::fcntl(fds_[1], F_SETFL, flags);  // the program gets it as a shell would hand it on: blocking
    }
    ~StalledPipe() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    int WriteEnd() const { return fds_[1]; }

private:
    int fds_[2] = {-1, -1};
};

// What SIGTERM leaves: the place saved, the old file as it was, no file.
enum class Then { Saved, Kept, NoFile };

// What the program is started with, and what its end then leaves.
struct Inherited {
    const char* what;
    std::string variable;
    std::function<void()> inherit;
    bool limitedWhileOpen;  // prlimit --fsize=4 once the window is built
    Then then;
};

// What a pipe says until the window's "quarnel: shown" line, or for 20 seconds.
std::string SaidUntilShown(int fd) {
    std::string said;
    pollfd wait{fd, POLLIN, 0};
    char bytes[256];
    while (said.find("quarnel: shown\n") == std::string::npos && ::poll(&wait, 1, 20000) == 1) {
        const ssize_t n = ::read(fd, bytes, sizeof bytes);
        if (n <= 0) break;
        said.append(bytes, static_cast<std::size_t>(n));
    }
    return said;
}

// A failed row returns from here, and the next one runs.
void Shutdown::EndOfAProgramThatInherited(const Inherited& row) {
    Stop(std::exchange(program_, -1));
    fs::remove(file_);
    const bool fileBefore = row.then != Then::NoFile;
    if (fileBefore) WriteOldFile();
    std::optional<ReadWatch> watch;
    if (fileBefore) watch.emplace(file_);
    // Without a file, the window says when it is shown, on a pipe of the test's.
    int shown[2] = {-1, -1};
    if (!fileBefore) {
        ASSERT_EQ(::pipe2(shown, O_CLOEXEC), 0);
    }
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
    if (!row.variable.empty()) env.push_back(row.variable);
    program_ = Start({QUARNEL_PROGRAM}, dir_, env, -1, [&] {
        if (shown[1] >= 0) ::dup2(shown[1], 2);
        if (row.inherit) row.inherit();
    });
    if (fileBefore) {
        ASSERT_TRUE(watch->Read(20s)) << row.what << ": the window was not built";
    } else {
        ::close(shown[1]);
        const std::string said = SaidUntilShown(shown[0]);
        ::close(shown[0]);
        ASSERT_NE(said.find("quarnel: shown\n"), std::string::npos) << row.what << ": not shown; " << said;
    }
    if (row.limitedWhileOpen) {
        const rlimit limit{4, 4};
        ASSERT_EQ(::prlimit(program_, RLIMIT_FSIZE, &limit, nullptr), 0);
    }
    if (const auto ended = WaitFor(program_, 500ms)) {
        program_ = -1;
        FAIL() << row.what << ": ended of itself, status " << *ended;
    }
    ::kill(program_, SIGTERM);
    const auto status = WaitFor(program_, 20s);
    ASSERT_TRUE(status) << row.what << ": still running after SIGTERM";
    program_ = -1;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << row.what << ": status " << *status << (WIFSIGNALED(*status) ? " (killed by a signal)" : "");
    if (row.then == Then::NoFile) {
        EXPECT_FALSE(fs::exists(file_)) << row.what << ": a file was left";
        return;
    }
    EXPECT_EQ(FileBytes(), kSaved) << row.what;  // the same place, the tail kept
    if (row.then == Then::Saved) {
        EXPECT_TRUE(WrittenSinceWriteOldFile()) << row.what << ": the place was not saved";
    }
}

// Started as a launcher, a job or a script may start it: without some of
// its standard descriptors, with stderr a pipe nobody reads any more, with
// a limit on the size of files (prlimit --fsize, ulimit -f). Whatever is
// written to stderr then (the line about a scale variable left out, Qt's
// debug messages), the window is built and stays, and SIGTERM ends the
// program with status 0 and the place saved, or the file as it was where
// the limit keeps the save from it.
TEST_F(Shutdown, WhatTheProgramInheritsKeepsItsWindowAndItsEnd) {
    const StalledPipe stalled;
    const auto closing = [](std::vector<int> fds) {
        return [fds] {
            for (const int fd : fds) ::close(fd);
        };
    };
    const auto fileSizeLimit = [](rlim_t bytes) {
        return [bytes] {
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    };
    const auto stderrStalled = [&] { ::dup2(stalled.WriteEnd(), 2); };
    const Inherited rows[] = {
        {"stdin and stderr closed", "QT_SCALE_FACTOR=0", closing({0, 2}), false, Then::Saved},
        {"stdout and stderr closed", "QT_SCALE_FACTOR=0", closing({1, 2}), false, Then::Saved},
        {"all three closed", "QT_SCALE_FACTOR=0", closing({0, 1, 2}), false, Then::Saved},
        {"stdin and stderr closed, Qt's debug messages", "QT_LOGGING_RULES=*.debug=true", closing({0, 2}), false,
         Then::Saved},
        {"stderr a full pipe nobody reads", "QT_SCALE_FACTOR=0", stderrStalled, false, Then::Saved},
        {"stderr a full pipe nobody reads, Qt's debug messages", "QT_LOGGING_RULES=*.debug=true", stderrStalled, false,
         Then::Saved},
        {"files limited to 4 bytes while it runs", "", nullptr, true, Then::Kept},
        {"files limited to 0 bytes from the start", "", fileSizeLimit(0), false, Then::Kept},
        {"files limited to 0 bytes from the start, no file", "QUARNEL_TEST_SHOWN=1", fileSizeLimit(0), false,
         Then::NoFile},
    };
    for (const Inherited& row : rows) EndOfAProgramThatInherited(row);
}

TEST_F(Shutdown, XServerGoneLeavesTheFileAsItWas) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // -displayfd picks a free display and writes its number to the pipe.
    // -noreset: the check's own connection ending must not reset the server.
    server_ = Start(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        dir_, {}, fds[1]);
    ::close(fds[1]);
    std::string display;
    for (char c; ::read(fds[0], &c, 1) == 1 && c != '\n';) display += c;
    ::close(fds[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    WriteOldFile();
    ReadWatch watch(file_);
    program_ = Start({QUARNEL_PROGRAM}, dir_, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display});
    ASSERT_TRUE(watch.Read(20s)) << "the window was not built";
    ASSERT_TRUE(WaitUntilMapped(":" + display, program_, 20s)) << "the window does not show";
    ::kill(server_, SIGTERM);
    ASSERT_TRUE(WaitFor(server_, 20s));
    server_ = -1;
    const auto status = WaitFor(program_, 20s);
    ASSERT_TRUE(status) << "still running without its X server";
    program_ = -1;
    EXPECT_EQ(FileBytes(), kSaved);
    EXPECT_FALSE(WrittenSinceWriteOldFile()) << "written after the X server had gone";
}

}  // namespace
