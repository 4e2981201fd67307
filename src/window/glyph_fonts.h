// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Picks, for a caption or label text, a font that has every one of its
// glyphs. A family name is no promise: fontconfig's own aliases can send a
// name to a font without the glyph (Symbol to a font with no π), and they
// win over QFont's substitutions. So fonts are chosen by what they cover.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace quarnel {

// Where the named fonts are missing, the families that stand in for them.
void InstallFontSubstitutes();
// The named font at a size in points; weights above 400 draw medium.
QFont ScreenFont(std::string_view name, double points, int weight = 400);

struct DrawnText {
    QFont font;
    QString text;
};

// The wanted font when it has every glyph of the text; else the first font
// that has them all, from the wanted family's substitutes and then every
// installed family. A glyph that no installed font has is replaced by the
// nearest shape that one has (▸ by ►, │ by |).
DrawnText WithGlyphs(const QFont& wanted, const QString& text);

}  // namespace quarnel
