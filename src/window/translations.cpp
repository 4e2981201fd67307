// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quarnel {

bool LoadTranslation(QTranslator& translator, const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English) return false;
        // ":/i18n/quarnel_de.qm" serves "de-AT" as well as "de".
        if (locale.language() != QLocale::C && translator.load(locale, "quarnel", "_", ":/i18n")) return true;
    }
    return false;
}

Translations::Translations(const QStringList& languages) {
    if (!LoadTranslation(quarnel_, languages)) return;
    // Without Qt's translations installed, Qt's few texts stay in English.
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    static_cast<void>(qt_.load(QLocale(quarnel_.language()), "qtbase", "_", qtTranslations));
}

void Translations::Install() {
    if (!quarnel_.isEmpty()) QCoreApplication::installTranslator(&quarnel_);
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
}

QString Translations::Translate(const char* context, const char* text) const {
    const QString translated = quarnel_.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace quarnel
