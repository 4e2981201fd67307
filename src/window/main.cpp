// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "window/calculator_window.h"
#include "window/session_end.h"
#include "window/translations.h"

namespace {

// A message for the terminal in the user's language, also before the
// application exists.
void PrintMessage(const QTranslator& translation, const char* text) {
    const QString translated = translation.translate("main", text);
    std::fprintf(stderr, "%s\n",
                 (translated.isEmpty() ? QString::fromUtf8(text) : translated).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    QTranslator translation;
    quarnel::LoadTranslation(translation);
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        PrintMessage(
            translation,
            QT_TRANSLATE_NOOP("main", "quarnel: needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)"));
        return 1;
    }
    // The saved position needs a window system that lets a program place its
    // window: on Wayland, go through XWayland unless the user chose otherwise.
    if (!platformChosen && std::getenv("WAYLAND_DISPLAY") && std::getenv("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QCoreApplication::installTranslator(&translation);
    quarnel::InstallFontSubstitutes();
    quarnel::CalculatorWindow window;
    const quarnel::SessionEnd sessionEnd(window);
    window.show();
    return QApplication::exec();
}
