// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_output.h"
#include "app/window_system.h"
#include "window/translations.h"

namespace quarnel {
namespace {

// What QGuiApplication, QApplication and the xcb platform read themselves
// besides -platform and -display: accepted here and left to them. A copy by
// hand, since Qt 6.4 reads its options in private code and lists them
// nowhere a program can ask; it follows Qt 6.4's sources. An option a later
// Qt adds is refused here as unknown until it is added; a Qt that hands its
// option list to QCommandLineParser would replace the copy.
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

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

void Complain(const QString& message) { WriteErrorLine(QStringLiteral("quarnel: %1\n").arg(message)); }

int UsageError(const QString& message) {
    Complain(message);
    WriteErrorLine(QCoreApplication::translate("quarnel", "Try 'quarnel --help' for more information.") + '\n');
    return 2;
}

// The parser's complaint in Quarnel's words, quoted as Quarnel's other
// messages are: an unknown option, or else an option whose value is missing,
// which can only be the last argument.
QString ParseError(const QCommandLineParser& parser) {
    if (!parser.unknownOptionNames().isEmpty()) {
        return QCoreApplication::translate("quarnel", "unknown option '%1'")
            .arg(parser.unknownOptionNames().constFirst());
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.constLast().startsWith('-')) {
        return QCoreApplication::translate("quarnel", "missing value after '%1'").arg(arguments.constLast());
    }
    return parser.errorText();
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
    // Quarnel's own help and version options, not Qt's, whose texts some of
    // Qt's catalogues lack; --help-all is Qt's name for the same help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("quarnel", "Show this help."));
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("quarnel", "Show the version."));
    const QCommandLineOption platform(
        QStringLiteral("platform"),
        QCoreApplication::translate("quarnel", "Use the Qt platform plugin <name> (xcb, wayland, offscreen, ...)."),
        QCoreApplication::translate("quarnel", "name"));
    const QCommandLineOption display(
        QStringLiteral("display"), QCoreApplication::translate("quarnel", "Open the window on the X server <display>."),
        QCoreApplication::translate("quarnel", "display"));
    for (const QCommandLineOption& option : {help, helpAll, version, platform, display}) parser.addOption(option);
    const auto addHidden = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : kQtOptionsWithValue) addHidden(name, QStringLiteral("value"));
    for (const char* name : kQtFlags) addHidden(name, QString());

    if (!parser.parse(QCoreApplication::arguments())) return {UsageError(ParseError(parser))};
    for (const QString& name : parser.optionNames()) {
        if (TakesValue(name.toStdString()) && parser.value(name).isEmpty()) {
            return {UsageError(QCoreApplication::translate("quarnel", "empty value for '-%1'").arg(name))};
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {UsageError(QCoreApplication::translate("quarnel", "unexpected argument '%1'")
                               .arg(parser.positionalArguments().constFirst()))};
    }
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        Print(stdout, parser.helpText());
        return {0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("quarnel %1\n").arg(QCoreApplication::applicationVersion()));
        return {0};
    }
    return {std::nullopt, parser.isSet(platform), parser.isSet(display)};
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
    const Choice choice = Parse();
    if (choice.exitStatus) return choice.exitStatus;
    if (const std::optional<QString> complaint = ChooseWindowSystem(choice.platformNamed, choice.displayNamed)) {
        Complain(*complaint);
        return 1;
    }
    return std::nullopt;
}

}  // namespace quarnel
