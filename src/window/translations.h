// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Quarnel's texts in the user's language. The translations are compiled
// into the program; English, the language of the sources, needs none.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace quarnel {

// Loads the translation for the first of `languages` (most wanted first)
// that Quarnel speaks, and says whether it loaded one: false where English
// comes first or none is spoken. Works before the application exists, so
// that messages printed before it are translated too.
bool LoadTranslation(QTranslator& translator, const QStringList& languages = QLocale::system().uiLanguages());

// Quarnel's texts and Qt's own (the command line's help, the names of
// shortcut keys) in the user's language; Qt's where the system has them.
class Translations {
public:
    explicit Translations(const QStringList& languages = QLocale::system().uiLanguages());
    // Into the application that exists now: each new one needs it again.
    void Install();
    // Before any application exists, where QCoreApplication::translate has
    // no translators yet (the text marked with QT_TRANSLATE_NOOP).
    QString Translate(const char* context, const char* text) const;

private:
    QTranslator quarnel_;
    QTranslator qt_;
};

}  // namespace quarnel
