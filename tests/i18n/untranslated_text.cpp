// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A text that no translation has: the translation check must find it.
#include <QCoreApplication>

QString NewText() { return QCoreApplication::translate("Fixture", "A text that no language has yet"); }
