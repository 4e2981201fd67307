// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/session_end.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>

#include "app/ending_signals.h"
#include "window/calculator_window.h"

namespace quarnel {

SessionEnd::SessionEnd(CalculatorWindow& window) : window_(window) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { window_.SavePosition(); });
    CatchEndingSignals();
    if (EndingSignalFd() < 0) return;
    // A signal that came while the window was being built is in the pipe
    // already: the loop's first round closes the window.
    notifier_ = new QSocketNotifier(EndingSignalFd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::SignalArrived() {
    char bytes[16];
    while (::read(EndingSignalFd(), bytes, sizeof bytes) > 0) {
    }
    window_.close();
}

}  // namespace quarnel
