// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A text that no translation has, which the translation check must find.
// Only lupdate reads this file; it is never built.
#include <QCoreApplication>

QString NewText() { return QCoreApplication::translate("Fixture", "A text that no language has yet"); }
