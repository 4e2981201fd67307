// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The ways a session ends a running calculator, each taking the window's
// ordinary way out. The ending signals (app/ending_signals.h) close the
// window as Off does, so its place is saved and the program exits with
// status 0. The session manager's request to save data at logout saves the
// place too.
#pragma once

#include <QObject>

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
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quarnel
