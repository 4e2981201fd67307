// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "window/calculator_window.h"
#include "window/command_line.h"
#include "window/session_end.h"
#include "window/translations.h"

int main(int argc, char** argv) {
    quarnel::Translations translations;
    if (const std::optional<int> status = quarnel::ReadCommandLine(argc, argv, translations)) return *status;
    QApplication application(argc, argv);
    translations.Install();
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    const quarnel::SessionEnd sessionEnd(window);
    window.show();
    return QApplication::exec();
}
