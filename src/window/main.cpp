// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>
#include <string>
#include <utility>

#include "window/accessibility.h"
#include "window/calculator_window.h"
#include "window/command_line.h"
#include "window/ending_signals.h"
#include "window/glyph_fonts.h"
#include "window/session_end.h"
#include "window/translations.h"
#include "window/x11_desktop.h"

namespace {

// Before the initialisers of every library, Qt's among them: from here on
// an ending signal ends the program with status 0.
void CatchEndingSignalsFirst(int, char**, char**) { quarnel::CatchEndingSignals(); }
[[gnu::section(".preinit_array"), gnu::used]] constexpr auto kCatchFirst = &CatchEndingSignalsFirst;

}  // namespace

int main(int argc, char** argv) {
    quarnel::CatchEndingSignals();
    quarnel::Translations translations;
    if (const std::optional<int> status = quarnel::ReadCommandLine(argc, argv, translations)) return *status;
    std::string startupId = quarnel::TakeStartupId();  // before Qt takes it out of the environment
    if (quarnel::EndingSignalArrived()) return 0;
    quarnel::GuardWindowSystemStart();
    quarnel::JoinAccessibilityBus();
    QApplication application(argc, argv);
    quarnel::WindowSystemStarted();
    if (quarnel::EndingSignalArrived()) return 0;
    // Ties the window to its desktop entry (_KDE_NET_WM_DESKTOP_FILE on X11,
    // the app id on Wayland).
    QGuiApplication::setDesktopFileName("org.quarnel.Quarnel");
    translations.Install();
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    window.SetStartupId(std::move(startupId));
    // A signal from here on waits in SessionEnd's pipe and closes the window.
    const quarnel::SessionEnd sessionEnd(window);
    window.show();
    // The offscreen platform shows nothing that a test of the whole program
    // could watch: from here on an ending signal saves the place.
    if (qEnvironmentVariableIsSet("QUARNEL_TEST_SHOWN")) std::fputs("quarnel: shown\n", stderr);
    return QApplication::exec();
}
