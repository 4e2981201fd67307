// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>

#include "window/calculator_window.h"

namespace quarnel {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler may do next to nothing safely: it only wakes the event loop,
// which does the closing.
volatile sig_atomic_t wakeFd = -1;

extern "C" void WakeEventLoop(int) {
    const int savedErrno = errno;
    const char byte = 1;
    if (::write(wakeFd, &byte, 1) < 0) {
        // A full pipe already holds a wake-up.
    }
    errno = savedErrno;
}

}  // namespace

SessionEnd::SessionEnd(CalculatorWindow& window) : window_(window) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { window_.SavePosition(); });
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeFd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previous_[i]);
        // An ignored signal stays ignored: nohup asked for that.
        if (previous_[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = WakeEventLoop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        handled_[i] = ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

SessionEnd::~SessionEnd() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (handled_[i]) ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    wakeFd = -1;
    delete notifier_;
    for (const int fd : pipe_) {
        if (fd >= 0) ::close(fd);
    }
}

void SessionEnd::SignalArrived() {
    char bytes[16];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    window_.close();
}

}  // namespace quarnel
