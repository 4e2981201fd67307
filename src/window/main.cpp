// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "window/calculator_window.h"
#include "window/x11_desktop.h"

int main(int argc, char** argv) {
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("quarnel: needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)\n", stderr);
        return 1;
    }
    // The saved position needs a window system that lets a program place its
    // window: on Wayland, go through XWayland unless the user chose otherwise.
    if (!platformChosen && std::getenv("WAYLAND_DISPLAY") && std::getenv("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    std::string startupId = quarnel::TakeStartupId();
    QApplication application(argc, argv);
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    window.SetStartupId(std::move(startupId));
    window.show();
    return QApplication::exec();
}
