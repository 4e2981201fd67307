// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The display's number on the system clipboard, and a number from it.
#pragma once

#include <QByteArray>
#include <QString>

#include "controls/paste_text.h"

namespace quarnel {

class Calculator;

// Besides the text, Copy offers it under a type of Quarnel's own, so that a
// paste knows the text for Quarnel's ("." for the point, no groups) even
// where the locale would read "1.234" as a thousand.
inline constexpr const char* kOwnNumberType = "application/x-quarnel-number";

void CopyNumber(const QString& display);

// Types the clipboard's text as a number under the current default
// QLocale; false, with nothing changed, when it is none. A text longer
// than kLongestPaste is refused before it is even converted.
bool PasteNumber(Calculator& calculator);
// The same for a text already read (UTF-8).
bool PasteUtf8(Calculator& calculator, const QByteArray& utf8, PasteSource source);

}  // namespace quarnel
