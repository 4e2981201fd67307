// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/command_line.h"

#include <xcb/xcb.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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

bool TakesValue(std::string_view name) {
    if (name == "platform" || name == "display") return true;
    for (const char* option : kQtOptionsWithValue) {
        if (name == option) return true;
    }
    return false;
}

// Qt reads an option with a value only as "-name value" (or "--name
// value"): "-name=value" it passes over, and the program would then count
// on a platform or a display that Qt never sees. Each such option is
// handed on in the form Qt reads; everything else stays as it was.
std::vector<std::string> InQtsForm(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view name = argument;
        if (i == 0 || !name.starts_with('-') || name == "--") {
            arguments.emplace_back(argument);
            if (name == "--") arguments.insert(arguments.end(), argv + i + 1, argv + argc);
            if (name == "--") break;
            continue;
        }
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals == std::string_view::npos || !TakesValue(name.substr(0, equals))) {
            arguments.emplace_back(argument);
            continue;
        }
        arguments.push_back("-" + std::string(name.substr(0, equals)));
        arguments.emplace_back(name.substr(equals + 1));
    }
    return arguments;
}

// Set, and not to the empty text, which means nothing to anyone.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

QByteArray startFailure;  // made while the translations are installed
QtMessageHandler qtsHandler = nullptr;

void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtsHandler(type, context, message);
        return;
    }
    // Qt's own words first: they name the plugins there are.
    qtsHandler(QtCriticalMsg, context, message);
    std::fputs(startFailure.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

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
    for (const QString& name : parser.optionNames()) {
        if (TakesValue(name.toStdString()) && parser.value(name).isEmpty()) {
            return {UsageError(QCoreApplication::translate("quarnel", "Empty value for '-%1'.").arg(name))};
        }
    }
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

// Whether the X server that DISPLAY names takes a connection.
bool XServerAnswers() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}

std::optional<int> ChooseWindowSystem(const Choice& choice) {
    if (!IsSet("QT_QPA_PLATFORM")) qunsetenv("QT_QPA_PLATFORM");
    const bool platformChosen = choice.platformNamed || IsSet("QT_QPA_PLATFORM");
    const bool x11 = choice.displayNamed || IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!platformChosen && !x11 && !wayland) {
        Complain(QCoreApplication::translate("quarnel",
                                             "needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, "
                                             "and no -platform or -display is given"));
        return 1;
    }
    // The saved position needs a window system that lets a program place its
    // window: on Wayland, go through XWayland unless the user chose otherwise.
    // -display names an X server, so it means xcb too.
    if (!platformChosen && choice.displayNamed) qputenv("QT_QPA_PLATFORM", "xcb");
    if (!platformChosen && !choice.displayNamed && wayland && x11) {
        // A DISPLAY that leads nowhere (a terminal that sets it wrongly) is
        // no reason not to open where the session is.
        const bool xwayland = XServerAnswers();
        if (!xwayland) {
            Complain(QCoreApplication::translate("quarnel",
                                                 "the X display that DISPLAY names cannot be opened: the window "
                                                 "opens on Wayland, where its place is neither restored nor saved"));
        }
        qputenv("QT_QPA_PLATFORM", xwayland ? "xcb" : "wayland");
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ReadCommandLine(int& argc, char**& argv, Translations& translations) {
    // For QApplication, kept to the end of the program as argv would be.
    static std::vector<std::string> qtArguments;
    static std::vector<char*> qtArgv;
    qtArguments = InQtsForm(argc, argv);
    for (std::string& argument : qtArguments) qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    argc = static_cast<int>(qtArguments.size());
    argv = qtArgv.data();

    // The application may take options out of the arguments it is given:
    // give it a copy, so that QApplication sees them all.
    std::vector<char*> arguments(qtArgv);
    int count = argc;
    QCoreApplication application(count, arguments.data());
    translations.Install();
    QCoreApplication::setApplicationName(QStringLiteral("quarnel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARNEL_VERSION));
    startFailure = QStringLiteral("quarnel: %1\n")
                       .arg(QCoreApplication::translate(
                           "quarnel",
                           "the window system could not be started: no such platform plugin, or no display "
                           "server where DISPLAY, WAYLAND_DISPLAY or -display point"))
                       .toLocal8Bit();
    const Choice choice = Parse();
    if (choice.exitStatus) return choice.exitStatus;
    return ChooseWindowSystem(choice);
}

void GuardWindowSystemStart() { qtsHandler = qInstallMessageHandler(EndOnFatal); }

void WindowSystemStarted() { qInstallMessageHandler(qtsHandler); }

}  // namespace quarnel
