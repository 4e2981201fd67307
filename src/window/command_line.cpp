// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window/translations.h"

namespace quarnel {
namespace {

// What QGuiApplication, QApplication and the xcb platform read themselves
// besides -platform and -display: accepted here and left to them.
constexpr const char* kQtOptionsWithValue[] = {
    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",   "qwindowicon", "icon",
    "qwindowtitle",       "title",         "session", "style",           "stylesheet", "name",        "visual",
    "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "testability", "widgetcount", "sync", "nograb", "dograb"};

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

void Complain(const QString& message) { Print(stderr, QStringLiteral("quarnel: %1\n").arg(message)); }

int UsageError(const QString& message) {
    Complain(message);
    Print(stderr, QCoreApplication::translate("quarnel", "Try 'quarnel --help' for more information.") + '\n');
    return 2;
}

struct Choice {
    std::optional<int> exitStatus;
    bool platformNamed = false;
    bool displayNamed = false;
};

Choice Parse() {
    QCommandLineParser parser;
    // Qt's options are words after one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("quarnel", "A small scientific calculator."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption platform(
        QStringLiteral("platform"),
        QCoreApplication::translate("quarnel", "Use the Qt platform plugin <name> (xcb, wayland, offscreen, ...)."),
        QCoreApplication::translate("quarnel", "name"));
    const QCommandLineOption display(
        QStringLiteral("display"), QCoreApplication::translate("quarnel", "Open the window on the X server <display>."),
        QCoreApplication::translate("quarnel", "display"));
    parser.addOption(platform);
    parser.addOption(display);
    const auto addHidden = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : kQtOptionsWithValue) addHidden(name, QStringLiteral("value"));
    for (const char* name : kQtFlags) addHidden(name, QString());

    if (!parser.parse(QCoreApplication::arguments())) return {UsageError(parser.errorText())};
    if (!parser.positionalArguments().isEmpty()) {
        return {UsageError(QCoreApplication::translate("quarnel", "Unexpected argument '%1'.")
                               .arg(parser.positionalArguments().constFirst()))};
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, parser.helpText());
        return {0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("quarnel %1\n").arg(QCoreApplication::applicationVersion()));
        return {0};
    }
    return {std::nullopt, parser.isSet(platform), parser.isSet(display)};
}

std::optional<int> ChooseWindowSystem(const Choice& choice) {
    const bool platformChosen = choice.platformNamed || std::getenv("QT_QPA_PLATFORM");
    const bool x11 = choice.displayNamed || std::getenv("DISPLAY");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!platformChosen && !x11 && !wayland) {
        Complain(QCoreApplication::translate("quarnel",
                                             "needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, "
                                             "and no -platform or -display is given"));
        return 1;
    }
    // The saved position needs a window system that lets a program place its
    // window: on Wayland, go through XWayland unless the user chose otherwise.
    // -display names an X server, so it means xcb too.
    if (!platformChosen && (choice.displayNamed || (wayland && x11))) qputenv("QT_QPA_PLATFORM", "xcb");
    return std::nullopt;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, Translations& translations) {
    // The application may take options out of the arguments it is given:
    // give it a copy, so that QApplication sees them all.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication application(count, arguments.data());
    translations.Install();
    QCoreApplication::setApplicationName(QStringLiteral("quarnel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARNEL_VERSION));
    const Choice choice = Parse();
    if (choice.exitStatus) return choice.exitStatus;
    return ChooseWindowSystem(choice);
}

}  // namespace quarnel
