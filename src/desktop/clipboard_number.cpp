// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "desktop/clipboard_number.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

#include "controls/paste_text.h"

namespace quarnel {

void CopyNumber(const QString& display) {
    auto* data = new QMimeData;
    data->setText(display);
    data->setData(kOwnNumberType, display.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

bool PasteNumber(Calculator& calculator) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return false;
    const QString text = data->text();
    // Every UTF-16 unit is at least one byte of UTF-8: a text this long is
    // too long in UTF-8 too, and needs no copy to be refused.
    if (static_cast<std::size_t>(text.size()) > kLongestPaste) return false;
    const QByteArray utf8 = text.toUtf8();
    // Chosen on purpose: docs/decisions.md, "Quarnel's own copy pastes as it showed".
    const PasteSource source = data->hasFormat(kOwnNumberType) && data->data(kOwnNumberType) == utf8
                                   ? PasteSource::OwnCopy
                                   : PasteSource::Other;
    return PasteUtf8(calculator, utf8, source);
}

bool PasteUtf8(Calculator& calculator, const QByteArray& utf8, PasteSource source) {
    const QLocale locale;
    return PasteText(calculator, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                     locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString(), source);
}

}  // namespace quarnel
