#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/calculator_window.h"

int main(int argc, char** argv) {
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("quarnel: needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
