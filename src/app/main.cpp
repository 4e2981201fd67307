// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <string>
#include <string_view>
#include <utility>

#include "app/command_line.h"
#include "app/ending_signals.h"
#include "app/error_output.h"
#include "app/process_end.h"
#include "app/scale_variables.h"
#include "app/session_end.h"
#include "app/window_system.h"
#include "desktop/x11_desktop.h"
#include "window/accessibility.h"
#include "window/calculator_window.h"
#include "window/glyph_fonts.h"
#include "window/translations.h"

namespace {

// Before the initialisers of every library, Qt's among them: from here on
// an ending signal ends the program with status 0. Qt's libraries take
// tens of milliseconds to load and initialise before main, and a kill
// then would end the program with 143; the executable's .preinit_array
// runs ahead of every shared library's initialiser. Only a launcher that
// blocks the signals before the loader maps Qt would close the gap left
// while Qt is being mapped.
void CatchEndingSignalsFirst(int, char**, char**) { quarnel::CatchEndingSignals(); }
[[gnu::section(".preinit_array"), gnu::used]] constexpr auto kCatchFirst = &CatchEndingSignalsFirst;

// The window's life, from its making to its close.
int RunWindow(quarnel::Translations& translations, std::string startupId) {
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
    if (qEnvironmentVariableIsSet("QUARNEL_TEST_SHOWN")) quarnel::WriteErrorLine(std::string_view("quarnel: shown\n"));
    return QApplication::exec();
}

}  // namespace

// The order of the steps matters: each one reads or writes the environment
// that a later one, or Qt, reads.
//  - Qt's messages and Quarnel's own go to stderr without waiting on it
//    from the first one on.
//  - The command line chooses the window system by writing QT_QPA_PLATFORM;
//    TakeStartupId reads it (a Wayland token serves only under xcb).
//  - Qt's scaling variables are checked before QApplication reads them: a
//    hostile value crashes Qt or keeps the window from showing.
//  - The startup id is taken before QApplication, whose xcb platform reads
//    and clears DESKTOP_STARTUP_ID as it starts.
//  - QT_LINUX_ACCESSIBILITY_ALWAYS_ON is read as the platform starts, so it
//    is set before the application object is made; the guard on the window
//    system's start covers only that making.
//  - The desktop file name comes before the window, which hands it to the
//    window system as it is made; the translators and font substitutes
//    need the application object and come before the window reads them.
//  - On Wayland the program ends before QApplication is torn down.
int main(int argc, char** argv) {
    quarnel::CatchEndingSignals();  // a second call does nothing where .preinit_array ran
    quarnel::SendQtMessagesToErrorOutput();
    quarnel::Translations translations;
    quarnel::SetDroppedLinesNotice(
        QStringLiteral("quarnel: %1\n")
            .arg(translations.Translate(
                "quarnel",
                QT_TRANSLATE_NOOP("quarnel", "lines were left out here: standard error was not being read"))));
    if (const std::optional<int> status = quarnel::ReadCommandLine(argc, argv, translations)) return *status;
    quarnel::DropUnusableScaleVariables(translations);
    std::string startupId = quarnel::TakeStartupId();  // before Qt takes it out of the environment
    if (quarnel::EndingSignalArrived()) return 0;
    quarnel::GuardWindowSystemStart();
    quarnel::JoinAccessibilityBus();
    QApplication application(argc, argv);
    quarnel::WindowSystemStarted();
    const int status = quarnel::EndingSignalArrived() ? 0 : RunWindow(translations, std::move(startupId));
    quarnel::EndBeforeWaylandTeardown(status);
    return status;
}
