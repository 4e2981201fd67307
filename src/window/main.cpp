// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTranslator>

#include "window/calculator_window.h"
#include "window/command_line.h"
#include "window/session_end.h"
#include "window/translations.h"

int main(int argc, char** argv) {
    QTranslator translation;
    quarnel::LoadTranslation(translation);
    if (const std::optional<int> status = quarnel::ReadCommandLine(argc, argv, translation)) return *status;
    QApplication application(argc, argv);
    QCoreApplication::installTranslator(&translation);
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    const quarnel::SessionEnd sessionEnd(window);
    window.show();
    return QApplication::exec();
}
