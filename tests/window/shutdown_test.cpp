// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The real program ended from outside: by the signals a kill, a closed
// terminal or Ctrl+C send, and by its X server going away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Top 3000, left 1500 twips, and bytes of someone else's after them.
const std::string kSaved = std::string("\xB8\x0B\x00\x00\xDC\x05\x00\x00", 8) + "tail";

// Starts a program in a folder with the given environment added, every
// signal at its default and none blocked, as from an interactive shell.
pid_t Start(const std::vector<std::string>& argv, const fs::path& dir, const std::vector<std::string>& env,
            int keepFd = -1) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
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

bool WaitUntilReady(pid_t pid) {
    for (int i = 0; i < 2000; ++i) {
        if (CatchesEndingSignals(pid)) return true;
        if (WaitFor(pid, 0ms)) return false;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quarnel-shutdown-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "Quarnel1.Ini";
    }
    void TearDown() override {
        Stop(program_);
        Stop(server_);
        fs::remove_all(dir_);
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

    fs::path dir_;
    fs::path file_;
    pid_t program_ = -1;
    pid_t server_ = -1;
};

TEST_F(Shutdown, EndingSignalsSaveThePlaceAndExitCleanly) {
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
        WriteOldFile();
        program_ = Start({QUARNEL_PROGRAM}, dir_, {"QT_QPA_PLATFORM=offscreen"});
        ASSERT_TRUE(WaitUntilReady(program_)) << name;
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

TEST_F(Shutdown, XServerGoneLeavesTheFileAsItWas) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // -displayfd picks a free display and writes its number to the pipe.
    server_ = Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                    dir_, {}, fds[1]);
    ::close(fds[1]);
    std::string display;
    for (char c; ::read(fds[0], &c, 1) == 1 && c != '\n';) display += c;
    ::close(fds[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    WriteOldFile();
    program_ = Start({QUARNEL_PROGRAM}, dir_, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display});
    ASSERT_TRUE(WaitUntilReady(program_));
    std::this_thread::sleep_for(300ms);  // the window is mapped and the loop runs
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
