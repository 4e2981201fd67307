// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Standard error as a pipe that nobody reads for a while: nothing waits on
// it, what does not fit is left out whole, and the first line that goes
// again says so.
#include "app/error_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "support/alarm_guard.h"

namespace quarnel {
namespace {

// The pipe in place of stderr while it lives; the test's own comes back after.
class PipeAsStderr {
public:
    PipeAsStderr() : saved_(::dup(STDERR_FILENO)) {
        EXPECT_EQ(::pipe2(fds_, O_CLOEXEC), 0);
        ::dup2(fds_[1], STDERR_FILENO);
    }
    ~PipeAsStderr() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    // Fills the pipe to the last byte, without waiting.
    void Fill() const {
        const int flags = ::fcntl(fds_[1], F_GETFL);
        ::fcntl(fds_[1], F_SETFL, flags | O_NONBLOCK);
        while (::write(fds_[1], "x", 1) == 1) {
        }
        ::fcntl(fds_[1], F_SETFL, flags);
    }
    // Everything in the pipe.
    std::string Drain() const {
        const int flags = ::fcntl(fds_[0], F_GETFL);
        ::fcntl(fds_[0], F_SETFL, flags | O_NONBLOCK);
        std::string got;
        char bytes[4096];
        for (ssize_t n; (n = ::read(fds_[0], bytes, sizeof bytes)) > 0;) got.append(bytes, static_cast<std::size_t>(n));
        ::fcntl(fds_[0], F_SETFL, flags);
        return got;
    }

private:
    int saved_;
    int fds_[2] = {-1, -1};
};

TEST(ErrorOutput, AFullPipeIsNotWaitedOnAndTheNextLineThatGoesSaysSo) {
    const testing::AlarmGuard alarm(10);  // a write that waits ends the run here
    SetDroppedLinesNotice(QStringLiteral("quarnel: lines were left out\n"));
    const PipeAsStderr pipe;
    WriteErrorLine(std::string_view("first\n"));
    EXPECT_EQ(pipe.Drain(), "first\n");
    pipe.Fill();
    WriteErrorLine(std::string_view("dropped\n"));
    WriteErrorLine(QStringLiteral("dropped too\n"));
    const std::string filling = pipe.Drain();
    EXPECT_EQ(filling.find("dropped"), std::string::npos) << "a part of a line went in";
    WriteErrorLine(std::string_view("again\n"));
    EXPECT_EQ(pipe.Drain(), "quarnel: lines were left out\nagain\n");
    pipe.Fill();
    WriteErrorLine(std::string_view("dropped once more\n"));
    pipe.Drain();
    WriteErrorLine(std::string_view("and again\n"));
    EXPECT_EQ(pipe.Drain(), "and again\n") << "the notice is said once";
}

TEST(ErrorOutput, ALineLongerThanAPipeTakesAtOnceIsCut) {
    const PipeAsStderr pipe;
    WriteErrorLine(std::string(3 * PIPE_BUF, 'y') + "\n");
    EXPECT_EQ(pipe.Drain(), std::string(PIPE_BUF - 1, 'y') + "\n");
}

}  // namespace
}  // namespace quarnel
