// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Quarnel's texts in the user's language. The translations are compiled
// into the program; English, the language of the sources, needs none.
#pragma once

#include <QLocale>
#include <QStringList>

class QTranslator;

namespace quarnel {

// Loads the translation for the first of `languages` (most wanted first)
// that Quarnel speaks, and says whether it loaded one: false where English
// comes first or none is spoken. Works before the application exists, so
// that messages printed before it are translated too.
bool LoadTranslation(QTranslator& translator, const QStringList& languages = QLocale::system().uiLanguages());

}  // namespace quarnel
