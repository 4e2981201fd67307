// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace quarnel {

// Holds back the input events that would be delivered while it is
// installed, and posts them again, in their order, when it is released.
// Excluding user input from processEvents() keeps the window system's
// queue waiting, but events already posted to a widget run regardless.
class InputDeferral : public QObject {
public:
    InputDeferral();
    ~InputDeferral() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace quarnel
