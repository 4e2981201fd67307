// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The ways a session ends a running calculator, each taking the window's
// ordinary way out. SIGTERM (kill, and a session manager at logout), SIGHUP
// (its terminal closed) and SIGINT (Ctrl+C there) close the window as Off
// does, so its place is saved and the program exits with status 0. The
// session manager's request to save data at logout saves the place too.
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace quarnel {

class CalculatorWindow;

class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(CalculatorWindow& window);
    ~SessionEnd() override;

private:
    void SignalArrived();

    CalculatorWindow& window_;
    std::array<int, 2> pipe_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, 3> previous_{};
    std::array<bool, 3> handled_{};
};

}  // namespace quarnel
