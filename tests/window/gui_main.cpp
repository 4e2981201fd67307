// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// GoogleTest main for the window tests: one QApplication for all of them.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/process_end.h"
#include "locale_check.h"
#include "window/glyph_fonts.h"
#include "window/translations.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Offscreen unless told otherwise, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // English, whatever the language of the user who runs the suite, unless
    // the run is one of a language's own.
    if (!qEnvironmentVariableIsSet("QUARNEL_TEST_LANGUAGE")) qputenv("LANGUAGE", "en");
    QApplication application(argc, argv);  // installs the user's locale
    if (!quarnel::testing::UnderAskedLocale(false)) return 1;
    // The user's language, as the program takes it.
    quarnel::Translations translations;
    translations.Install();
    quarnel::InstallFontSubstitutes();
    const int status = RUN_ALL_TESTS();
    quarnel::EndBeforeWaylandTeardown(status);
    return status;
}
