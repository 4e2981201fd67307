// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "window/calculator_window.h"
#include "window/command_line.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = quarnel::ReadCommandLine(argc, argv)) return *status;
    QApplication application(argc, argv);
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
