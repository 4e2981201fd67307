// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <string>
#include <utility>

#include "window/calculator_window.h"
#include "window/command_line.h"
#include "window/glyph_fonts.h"
#include "window/session_end.h"
#include "window/translations.h"
#include "window/x11_desktop.h"

int main(int argc, char** argv) {
    quarnel::Translations translations;
    if (const std::optional<int> status = quarnel::ReadCommandLine(argc, argv, translations)) return *status;
    std::string startupId = quarnel::TakeStartupId();  // before Qt takes it out of the environment
    QApplication application(argc, argv);
    translations.Install();
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    window.SetStartupId(std::move(startupId));
    const quarnel::SessionEnd sessionEnd(window);
    window.show();
    return QApplication::exec();
}
