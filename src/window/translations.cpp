// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/translations.h"

#include <QTranslator>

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

}  // namespace quarnel
