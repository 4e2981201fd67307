// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The window in the language the system asks for. CTest runs these tests
// once in English and once under each shipped language; QUARNEL_TEST_LANGUAGE
// says which language the run expects.
#include "window/translations.h"

#include <gtest/gtest.h>
#include <libintl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "controls/position_file.h"
#include "core/tokens.h"
#include "shown_window.h"
#include "support/scratch_folder.h"
#include "window/accessibility.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

struct LanguageCase {
    const char* language;
    const char* divide;  // accessible names
    const char* root;
    const char* sine;
    const char* inverse;
    const char* sineTip;  // tooltips
    const char* backTip;
    const char* display;  // the display's accessible description
    const char* copy;     // the display's menu
    const char* paste;
    const char* point;     // announced: 12.5
    const char* exponent;  // and 2E-005
};

const LanguageCase kLanguages[] = {
    {"en", "divide", "square root", "sine", "inverse", "Sine [S]", "Backspace [Backspace, B]", "calculator display",
     "Copy", "Paste", "12 point 5", "2 times ten to the power minus 5"},
    {"de", "geteilt durch", "Quadratwurzel", "Sinus", "Umkehrfunktion", "Sinus [S]", "Rücktaste [Rücktaste, B]",
     "Anzeige des Rechners", "Kopieren", "Einfügen", "12 Komma 5", "2 mal zehn hoch minus 5"},
    {"fr", "divisé par", "racine carrée", "sinus", "fonction réciproque", "Sinus [S]",
     "Retour arrière [Retour arrière, B]", "affichage de la calculatrice", "Copier", "Coller", "12 virgule 5",
     "2 fois dix puissance moins 5"},
    {"es", "dividido entre", "raíz cuadrada", "seno", "función inversa", "Seno [S]", "Retroceso [Retroceso, B]",
     "pantalla de la calculadora", "Copiar", "Pegar", "12 coma 5", "2 por diez elevado a menos 5"},
};

const LanguageCase& Expected() {
    const QString language = qEnvironmentVariable("QUARNEL_TEST_LANGUAGE", "en");
    for (const LanguageCase& c : kLanguages) {
        if (language == c.language) return c;
    }
    ADD_FAILURE() << "no expectations for the language " << language.toStdString();
    return kLanguages[0];
}

TEST(Translation, TheWindowSpeaksTheSystemsLanguage) {
    const LanguageCase& c = Expected();
    const testing::ScratchFolder scratch("language");
    {
        CalculatorWindow window(scratch.File(kPositionFileName));
        const auto name = [&](const char* control) { return window.control(control)->accessibleName(); };
        EXPECT_EQ(name("Divide"), QString::fromUtf8(c.divide));
        EXPECT_EQ(name("SquareRoot"), QString::fromUtf8(c.root));
        EXPECT_EQ(name("Sine"), QString::fromUtf8(c.sine));
        EXPECT_EQ(name("Inverse"), QString::fromUtf8(c.inverse));
        EXPECT_EQ(name("Digit7"), "7");
        EXPECT_EQ(window.control("Sine")->toolTip(), QString::fromUtf8(c.sineTip));
        EXPECT_EQ(window.control("Backspace")->toolTip(), QString::fromUtf8(c.backTip));
        // A name that starts with a variable ("x squared") keeps its case in
        // the tooltip: a capital X or E would be another thing.
        int variables = 0;
        for (const Control& control : Controls()) {
            const QString spoken = name(std::string(control.name).c_str());
            if (spoken.size() < 2 || spoken[1] != ' ') continue;
            ++variables;
            const QString tip = window.control(control.name)->toolTip();
            EXPECT_TRUE(tip.startsWith(spoken.left(2))) << tip.toStdString();
        }
        EXPECT_GE(variables, 2);
        EXPECT_EQ(window.control("Display")->accessibleDescription(), QString::fromUtf8(c.display));
        const QList<QAction*> menu = window.control("Display")->actions();
        ASSERT_EQ(menu.size(), 2);
        EXPECT_EQ(menu[0]->text(), QString::fromUtf8(c.copy));
        EXPECT_EQ(menu[1]->text(), QString::fromUtf8(c.paste));
        // The captions stay as they are in every language.
        EXPECT_EQ(qobject_cast<QAbstractButton*>(window.control("Sine"))->text(), "sin");
        EXPECT_EQ(qobject_cast<QAbstractButton*>(window.control("Inverse"))->text(), "Inv");
    }
}

TEST(Translation, TheFirstWantedLanguageThatQuarnelSpeaksWins) {
    const std::pair<QStringList, QString> cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "fr"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"pt-BR", "es-MX", "de"}, "es"},
        {{"en-US", "de"}, ""},
        {{"en"}, ""},
        {{"ja", "ko"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const auto& [languages, expected] : cases) {
        QTranslator translator;
        EXPECT_EQ(LoadTranslation(translator, languages), !expected.isEmpty()) << languages.join(':').toStdString();
        EXPECT_EQ(translator.language().left(2), expected) << languages.join(':').toStdString();
    }
}

// The words of the catalogue of the language under test, or in English
// those of its sources: every word said must be among them.
QSet<QString> Words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
    return words;
}

QSet<QString> CatalogueWords() {
    const QString language = qEnvironmentVariable("QUARNEL_TEST_LANGUAGE", "en");
    QFile file(QStringLiteral(QUARNEL_TRANSLATIONS_DIR "/quarnel_%1.ts").arg(language == "en" ? "de" : language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString wanted = language == "en" ? QStringLiteral("source") : QStringLiteral("translation");
    QSet<QString> words;
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == wanted)
            words |= Words(xml.readElementText());
    }
    EXPECT_FALSE(words.isEmpty());
    return words;
}

// The words of `heard` that no catalogue has: a letter or word that went
// out untranslated, joined. A description may name a key by its letter.
QString Stray(const QSet<QString>& catalogue, const QString& heard, bool keyLetters = false) {
    static const QRegularExpression keyLetter(QStringLiteral("^[A-Z]$"));
    QStringList stray;
    for (const QString& word : Words(heard)) {
        if (!catalogue.contains(word) && !(keyLetters && keyLetter.match(word).hasMatch())) stray << word;
    }
    return stray.join(' ');
}

class TranslationHeard : public testing::ShownWindow {
protected:
    void SetUp() override {
        ShownWindow::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
};

// Run under each language as i18n.every_word_heard_*, beside the checks
// that read the catalogues.
using HeardWords = TranslationHeard;

TEST_F(HeardWords, EveryWordIsOneOfTheCatalogue) {
    const QSet<QString> catalogue = CatalogueWords();
    // The check itself finds a letter passed through.
    EXPECT_EQ(Stray(catalogue, QStringLiteral("12 E 5")), "E");
    std::map<std::string, QString> heard;
    for (const char* display : {"0", "12.5", "0.", "-3.5E+002", "1E-005", "3.141592653589793", "- E -"}) {
        heard[std::string("display ") + display] = SpokenDisplay(display);
    }
    for (const std::string_view label : tokens::kLabelTexts) heard["label " + std::string(label)] = SpokenLabel(label);
    QWidget* carrier = window_->findChild<QWidget*>("ScreenReaderNotices");
    ASSERT_NE(carrier, nullptr);
    // The announcements of the keys, the modes among them, and the keypad's name.
    for (const char* key : {"Digit1", "Point", "Digit5", "Exponent", "ChangeSign", "And", "Inverse", "Inverse",
                            "Hyperbolic", "Hyperbolic", "Radians", "Degrees", "Log"}) {
        Click(key);
        QCoreApplication::processEvents();
        const QList<QWidget*> notices = carrier->findChildren<QWidget*>();
        ASSERT_EQ(notices.size(), 1) << key;
        heard[std::string("after ") + key] = notices.front()->accessibleName();
        // Less the display as it is shown, which braille reads as it stands.
        heard[std::string("keypad after ") + key] =
            QAccessible::queryAccessibleInterface(Widget("Add"))
                ->parent()
                ->text(QAccessible::Name)
                .remove(QAccessible::queryAccessibleInterface(Widget("Display"))->text(QAccessible::Name));
    }
    for (const auto& [what, text] : heard) {
        EXPECT_EQ(Stray(catalogue, text), "") << what << ": " << text.toStdString();
    }
    for (const Control& c : Controls()) {
        if (c.kind == ControlKind::Label) continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Widget(c.name));
        EXPECT_EQ(Stray(catalogue, control->text(QAccessible::Name)), "") << c.name;
        EXPECT_EQ(Stray(catalogue, control->text(QAccessible::Description), true), "") << c.name;
    }
}

// A number is said as the language says it aloud, its exponent in words.
TEST_F(TranslationHeard, ANumberIsSaidAsTheLanguageSaysIt) {
    const LanguageCase& c = Expected();
    QWidget* carrier = window_->findChild<QWidget*>("ScreenReaderNotices");
    ASSERT_NE(carrier, nullptr);
    const auto said = [&](const char* keys) {
        Click(keys);
        QCoreApplication::processEvents();
        const QList<QWidget*> notices = carrier->findChildren<QWidget*>();
        return notices.size() == 1 ? notices.front()->accessibleName() : QString();
    };
    EXPECT_EQ(said("Digit1 Digit2 Point Digit5"), QString::fromUtf8(c.point));
    EXPECT_EQ(said("AllClear Digit2 Exponent Digit5 ChangeSign"), QString::fromUtf8(c.exponent));
}

// The name the desktop's screen reader gives each role the window uses, as
// the platform's catalogue of role names has it in the language under test:
// no two alike, so that none is heard as another (Debian 12's Spanish
// catalogue names the tool bar "status bar").
TEST_F(TranslationHeard, NoRoleOfTheWindowIsHeardUnderAnotherRolesName) {
    const std::map<QAccessible::Role, const char*> names{{QAccessible::Window, "frame"},
                                                         {QAccessible::ToolBar, "tool bar"},
                                                         {QAccessible::Pane, "panel"},
                                                         {QAccessible::StatusBar, "statusbar"},
                                                         {QAccessible::Notification, "notification"},
                                                         {QAccessible::PushButton, "push button"},
                                                         {QAccessible::CheckBox, "check box"},
                                                         {QAccessible::RadioButton, "radio button"},
                                                         {QAccessible::StaticText, "label"},
                                                         {QAccessible::PopupMenu, "popup menu"},
                                                         {QAccessible::MenuItem, "menu item"}};
    const auto localized = [](const char* role) {
        for (const char* domain : {"at-spi2-core", "atk10"}) {
            const char* name = dgettext(domain, role);
            if (name != role) return QString::fromUtf8(name);
        }
        return QString::fromUtf8(role);
    };
    // The roles of every part of the window, the status bar and its notices
    // and the display's menu among them.
    Click("Digit2");
    QCoreApplication::processEvents();
    std::set<QAccessible::Role> roles{QAccessible::PopupMenu, QAccessible::MenuItem, QAccessible::StatusBar,
                                      QAccessible::Notification};
    std::vector<QAccessibleInterface*> queue{QAccessible::queryAccessibleInterface(window_.get())};
    while (!queue.empty()) {
        QAccessibleInterface* node = queue.back();
        queue.pop_back();
        roles.insert(node->role());
        for (int i = 0; i < node->childCount(); ++i) queue.push_back(node->child(i));
    }
    std::map<QString, QAccessible::Role> heard;
    for (const QAccessible::Role role : roles) {
        ASSERT_TRUE(names.contains(role)) << "a role without its name here: " << role;
        const auto [other, fresh] = heard.emplace(localized(names.at(role)), role);
        EXPECT_TRUE(fresh) << names.at(role) << " is heard as " << names.at(other->second) << ": "
                           << other->first.toStdString();
    }
    // Where the tool bar's name is its own, the keypad stays one: where am I
    // reads it.
    EXPECT_EQ(KeypadRole() == QAccessible::ToolBar, localized("tool bar") != localized("statusbar"));
}

}  // namespace
}  // namespace quarnel
