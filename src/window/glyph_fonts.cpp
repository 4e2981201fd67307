// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/glyph_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "controls/twips.h"

namespace quarnel {
namespace {

// Glyphs that whole font families lack (URW's and Liberation's have no ▸,
// Noto's core set no │), each with the shapes that stand in for it.
constexpr std::pair<char32_t, std::u32string_view> kStandIns[] = {
    {U'▸', U"►▶"},
    {U'│', U"|"},
};

QHash<QString, DrawnText>& Chosen() {
    static QHash<QString, DrawnText> chosen;
    return chosen;
}

GlyphCounts counts;

QString Key(const QFont& wanted, const QString& text) { return wanted.key() + QChar(u'\n') + text; }

// The font that really draws: the first one Qt resolves the font to, not
// the fallbacks it might reach for glyph by glyph.
bool Covers(const QFont& font, std::u32string_view characters) {
    // Each font is resolved once: the captions ask the same few many times.
    static QHash<QString, QRawFont> resolved;
    auto it = resolved.find(font.key());
    if (it == resolved.end()) it = resolved.insert(font.key(), QRawFont::fromFont(font));
    const QRawFont& raw = *it;
    if (!raw.isValid()) return false;
    for (const char32_t c : characters) {
        if (!raw.supportsCharacter(c)) return false;
    }
    return true;
}

// The families with a face that has every character, as fontconfig's cache
// knows them: no font file is opened. Opening each installed family in turn
// costs a second where hundreds are installed.
QSet<QString> FamiliesCovering(std::u32string_view characters) {
    QSet<QString> families;
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> set(FcCharSetCreate(), FcCharSetDestroy);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)), FcObjectSetDestroy);
    if (!set || !pattern || !objects) return families;
    for (const char32_t c : characters) FcCharSetAddChar(set.get(), c);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, set.get());
    FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects.get());
    if (!fonts) return families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            families.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        }
    }
    FcFontSetDestroy(fonts);
    return families;
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The family Qt draws a font of this name in: the name itself where a
// family of that name is installed, else the first family of fontconfig's
// fallbacks for it, asked as Qt asks (family, slant and the default
// language, then the aliases and rules). One match, not the sort of every
// installed font that Qt makes of a name not installed.
QString DrawingFamily(const QFont& font) {
    static QHash<std::pair<QString, int>, QString> drawing;
    const std::pair<QString, int> key{font.family().toCaseFolded(), font.style()};
    const auto it = drawing.constFind(key);
    if (it != drawing.constEnd()) return *it;
    const QByteArray name = font.family().toUtf8();
    const auto* family = reinterpret_cast<const FcChar8*>(name.constData());
    QString found = key.first;
    const Pattern named(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, static_cast<char*>(nullptr)),
                        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)), FcObjectSetDestroy);
    FcFontSet* installed = named && objects ? FcFontList(nullptr, named.get(), objects.get()) : nullptr;
    const bool isInstalled = installed && installed->nfont > 0;
    if (installed) FcFontSetDestroy(installed);
    const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    const Pattern defaults(FcPatternCreate(), FcPatternDestroy);
    if (!isInstalled && pattern && defaults) {
        FcPatternAddString(pattern.get(), FC_FAMILY, family);
        FcPatternAddInteger(pattern.get(), FC_SLANT,
                            font.style() == QFont::StyleItalic    ? FC_SLANT_ITALIC
                            : font.style() == QFont::StyleOblique ? FC_SLANT_OBLIQUE
                                                                  : FC_SLANT_ROMAN);
        FcDefaultSubstitute(defaults.get());
        FcChar8* language = nullptr;
        if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch) {
            FcPatternAddString(pattern.get(), FC_LANG, language);
        }
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
        FcChar8* matched = nullptr;
        if (match && FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) == FcResultMatch) {
            found = QString::fromUtf8(reinterpret_cast<const char*>(matched)).toCaseFolded();
        }
    }
    return *drawing.insert(key, found);
}

std::optional<QFont> FirstCovering(const QFont& wanted, std::u32string_view characters) {
    if (Covers(wanted, characters)) return wanted;
    // A substitute that is not installed often lands, as Qt resolves it, on
    // a family already found lacking, and Qt's resolving of it costs more
    // the more families there are: such a name is passed over unresolved.
    QSet<QString> lacking{DrawingFamily(wanted)};
    QFont font = wanted;
    for (const QString& family : QFont::substitutes(wanted.family())) {
        font.setFamily(family);
        const QString drawing = DrawingFamily(font);
        if (lacking.contains(drawing)) continue;
        if (Covers(font, characters)) return font;
        lacking.insert(drawing);
    }
    const QSet<QString> covering = FamiliesCovering(characters);
    if (covering.isEmpty()) return std::nullopt;
    // In the database's order, so that the same fonts give the same choice.
    for (const QString& family : QFontDatabase::families()) {
        // Qt names a family that two foundries make "Family [Foundry]".
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        if (!covering.contains(foundry < 0 ? family : family.left(foundry))) continue;
        font.setFamily(family);
        if (Covers(font, characters)) return font;
    }
    return std::nullopt;
}

DrawnText Choose(const QFont& wanted, const QString& text) {
    std::u32string characters = text.toStdU32String();
    if (const auto font = FirstCovering(wanted, characters)) return {*font, text};
    for (char32_t& c : characters) {
        for (const auto& [glyph, standIns] : kStandIns) {
            if (c != glyph || FirstCovering(wanted, {&c, 1})) continue;
            for (const char32_t& standIn : standIns) {
                if (FirstCovering(wanted, {&standIn, 1})) {
                    c = standIn;
                    break;
                }
            }
        }
    }
    // Where no one font has them all, Qt's own fallback draws what it can.
    return {FirstCovering(wanted, characters).value_or(wanted), QString::fromStdU32String(characters)};
}

}  // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("Terminal", {"DejaVu Sans Mono", "Liberation Mono", "Monospace"});
    for (const char* family : {"Symbol", "Marlett", "MS Sans Serif"}) {
        QFont::insertSubstitutions(family, {"DejaVu Sans", "Liberation Sans", "Sans Serif"});
    }
}

QFont ScreenFont(std::string_view name, double points, int weight) {
    QFont font(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    // Chosen on purpose: docs/decisions.md, "Layout pixels, not points".
    // Sized in the layout's pixels (a point is 20 twips), not by the font
    // DPI: where that differs from the screen's scale, fonts sized in points
    // would outgrow the controls.
    font.setPixelSize(static_cast<int>(std::lround(points * 20 / kTwipsPerPixel)));
    font.setWeight(weight <= 400 ? QFont::Normal : QFont::Medium);
    return font;
}

DrawnText WithGlyphs(const QFont& wanted, const QString& text, int room) {
    const QString key = Key(wanted, text);
    const auto it = Chosen().constFind(key);
    if (it != Chosen().constEnd()) return *it;
    ++counts.lookups;
    DrawnText drawn = Choose(wanted, text);
    // A wider font than the one named (Noto's monospace for Terminal) can
    // outgrow a narrow label.
    while (room > 0 && drawn.font.pixelSize() > 8 && QFontMetrics(drawn.font).horizontalAdvance(drawn.text) > room) {
        drawn.font.setPixelSize(drawn.font.pixelSize() - 1);
    }
    return *Chosen().insert(key, drawn);
}

DrawnText ChosenGlyphs(const QFont& wanted, const QString& text) {
    const auto it = Chosen().constFind(Key(wanted, text));
    if (it != Chosen().constEnd()) return *it;
    ++counts.unknown;
    return {wanted, text};
}

GlyphCounts GlyphCounters() { return counts; }

}  // namespace quarnel
