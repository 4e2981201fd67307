// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/input_deferral.h"

#include <QCoreApplication>

namespace quarnel {
namespace {

// Types left out here, such as paint, timer and close events, are delivered without delay.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
        case QEvent::InputMethod: return true;
        default: return false;
    }
}

}  // namespace

// A filter on the application object sees events for every receiver in its thread, so the
// application must exist before this and outlive it.
InputDeferral::InputDeferral() { QCoreApplication::instance()->installEventFilter(this); }

InputDeferral::~InputDeferral() {
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [receiver, event] : held_) {
        // A receiver destroyed meanwhile reads as null and its event is freed with held_.
        // Otherwise postEvent takes ownership, hence release(), and only queues: handlers run
        // later, from the event loop.
        if (receiver) QCoreApplication::postEvent(receiver, event.release());
    }
}

bool InputDeferral::eventFilter(QObject* receiver, QEvent* event) {
    if (!IsUserInput(event->type())) return false;
    // The caller keeps the original event, which may not outlive this call, so a clone is stored.
    held_.emplace_back(receiver, event->clone());
    return true;
}

}  // namespace quarnel
