// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/window_system.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string_view>

#include "app/error_output.h"

namespace quarnel {
namespace {

// Chosen on purpose: docs/decisions.md, "An empty variable is no choice".
// Set, and not to the empty text, which means nothing to anyone.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

QByteArray startFailure;  // made while the translations are installed
QtMessageHandler qtsHandler = nullptr;

// Chosen on purpose: docs/decisions.md, "A window system that cannot start is status 1".
void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtsHandler(type, context, message);
        return;
    }
    // Qt's own words first: they name the plugins there are.
    qtsHandler(QtCriticalMsg, context, message);
    WriteErrorLine(std::string_view(startFailure.constData(), static_cast<std::size_t>(startFailure.size())));
    std::_Exit(1);
}

// Whether the X server that DISPLAY names takes a connection.
bool XServerAnswers() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}

}  // namespace

std::optional<QString> ChooseWindowSystem(bool platformNamed, bool displayNamed) {
    startFailure = QStringLiteral("quarnel: %1\n")
                       .arg(QCoreApplication::translate(
                           "quarnel",
                           "the window system could not be started: no such platform plugin, or no display "
                           "server where DISPLAY, WAYLAND_DISPLAY or -display point"))
                       .toLocal8Bit();
    if (!IsSet("QT_QPA_PLATFORM")) qunsetenv("QT_QPA_PLATFORM");
    const bool platformChosen = platformNamed || IsSet("QT_QPA_PLATFORM");
    const bool x11 = displayNamed || IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!platformChosen && !x11 && !wayland) {
        return QCoreApplication::translate("quarnel",
                                           "needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, "
                                           "and no -platform or -display is given");
    }
    // Chosen on purpose: docs/decisions.md, "XWayland before native Wayland".
    // The saved position needs a window system that lets a program place its
    // window: on Wayland, go through XWayland unless the user chose otherwise.
    // -display names an X server, so it means xcb too.
    if (!platformChosen && displayNamed) qputenv("QT_QPA_PLATFORM", "xcb");
    if (!platformChosen && !displayNamed && wayland && x11) {
        // A DISPLAY that leads nowhere (a terminal that sets it wrongly) is
        // no reason not to open where the session is.
        const bool xwayland = XServerAnswers();
        if (!xwayland) {
            const QString notice = QCoreApplication::translate(
                "quarnel",
                "the X display that DISPLAY names cannot be opened: the window opens on Wayland, where its place is "
                "neither restored nor saved");
            WriteErrorLine(QStringLiteral("quarnel: %1\n").arg(notice));
        }
        qputenv("QT_QPA_PLATFORM", xwayland ? "xcb" : "wayland");
    }
    return std::nullopt;
}

void GuardWindowSystemStart() { qtsHandler = qInstallMessageHandler(EndOnFatal); }

void WindowSystemStarted() { qInstallMessageHandler(qtsHandler); }

}  // namespace quarnel
