// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The window in the language the system asks for. CTest runs these tests
// once in English and once under each shipped language; QUARNEL_TEST_LANGUAGE
// says which language the run expects.
#include "window/translations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QTranslator>
#include <filesystem>

#include "controls/position_file.h"
#include "support/scratch_folder.h"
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
};

const LanguageCase kLanguages[] = {
    {"en", "divide", "square root", "sine", "inverse", "Sine [S]", "Backspace [Backspace, B]", "calculator display",
     "Copy", "Paste"},
    {"de", "geteilt durch", "Quadratwurzel", "Sinus", "Umkehrfunktion", "Sinus [S]", "Rücktaste [Rücktaste, B]",
     "Anzeige des Rechners", "Kopieren", "Einfügen"},
    {"fr", "divisé par", "racine carrée", "sinus", "réciproque", "Sinus [S]", "Retour arrière [Retour arrière, B]",
     "affichage de la calculatrice", "Copier", "Coller"},
    {"es", "dividido entre", "raíz cuadrada", "seno", "inversa", "Seno [S]", "Retroceso [Retroceso, B]",
     "pantalla de la calculadora", "Copiar", "Pegar"},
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
        EXPECT_EQ(name("CDivide"), QString::fromUtf8(c.divide));
        EXPECT_EQ(name("CRoot"), QString::fromUtf8(c.root));
        EXPECT_EQ(name("CSine"), QString::fromUtf8(c.sine));
        EXPECT_EQ(name("OInverse"), QString::fromUtf8(c.inverse));
        EXPECT_EQ(name("C7"), "7");
        EXPECT_EQ(window.control("CSine")->toolTip(), QString::fromUtf8(c.sineTip));
        EXPECT_EQ(window.control("CBack")->toolTip(), QString::fromUtf8(c.backTip));
        EXPECT_EQ(window.control("LOut")->accessibleDescription(), QString::fromUtf8(c.display));
        const QList<QAction*> menu = window.control("LOut")->actions();
        ASSERT_EQ(menu.size(), 2);
        EXPECT_EQ(menu[0]->text(), QString::fromUtf8(c.copy));
        EXPECT_EQ(menu[1]->text(), QString::fromUtf8(c.paste));
        // The captions stay as they are in every language.
        EXPECT_EQ(qobject_cast<QAbstractButton*>(window.control("CSine"))->text(), "sin");
        EXPECT_EQ(qobject_cast<QAbstractButton*>(window.control("OInverse"))->text(), "Inv");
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

}  // namespace
}  // namespace quarnel
