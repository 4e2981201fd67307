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
// The named font at a size in points, drawn at that size in the layout's
// pixels whatever the font DPI; weights above 400 draw medium.
QFont ScreenFont(std::string_view name, double points, int weight = 400);

struct DrawnText {
    QFont font;
    QString text;
};

// The wanted font when it has every glyph of the text; else the first font
// that has them all, from the wanted family's substitutes and then the
// installed families that fontconfig finds to cover the text. A glyph that
// no installed font has is replaced by the nearest shape that one has
// (▸ by ►, │ by |). Given a room in pixels, a text wider than that is drawn
// smaller until it fits. Each font and text is looked up once, then
// remembered.
DrawnText WithGlyphs(const QFont& wanted, const QString& text, int room = 0);

// What WithGlyphs chose for the font and text, without looking anything up:
// where it was never asked, the wanted font and the text as they are, which
// Qt's own fallback draws. For texts shown once the window is up.
DrawnText ChosenGlyphs(const QFont& wanted, const QString& text);

// How many font and text pairs WithGlyphs has looked up so far, and how
// many ChosenGlyphs was asked for and did not know.
struct GlyphCounts {
    int lookups = 0;
    int unknown = 0;
};
GlyphCounts GlyphCounters();

}  // namespace quarnel
