// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace quarnel {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

volatile sig_atomic_t arrived = 0;
int wakePipe[2] = {-1, -1};
bool installed = false;

// Next to nothing is safe here: note the signal and wake the event loop.
extern "C" void NoteEndingSignal(int) {
    const int savedErrno = errno;
    arrived = 1;
    const char byte = 1;
    if (wakePipe[1] >= 0 && ::write(wakePipe[1], &byte, 1) < 0) {
        // A full pipe already holds a wake-up.
    }
    errno = savedErrno;
}

}  // namespace

void CatchEndingSignals() {
    if (installed) return;
    installed = true;
    // A standard descriptor the launcher left closed would be the next one
    // handed out: the wake-up pipe's write end as stderr would take every
    // warning for a signal, and a file of the program's as stdout would take
    // what is printed. /dev/null holds each place first.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF && ::open("/dev/null", O_RDWR) != fd) break;
    }
    // A closed pipe behind stderr (quarnel 2>&1 | less, then q) would end the
    // program at Qt's next warning, and the place with it: the write fails
    // instead. So does a write over a limit on the size of files (ulimit
    // -f), which would end the save half-way. Quarnel starts no program that
    // would inherit this.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    for (const int signal : kEndingSignals) {
        struct sigaction previous {};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = NoteEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

bool EndingSignalArrived() { return arrived != 0; }

int EndingSignalFd() { return wakePipe[0]; }

}  // namespace quarnel
