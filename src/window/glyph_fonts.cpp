// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/glyph_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quarnel {
namespace {

// Glyphs that whole font families lack (URW's and Liberation's have no ▸,
// Noto's core set no │), each with the shapes that stand in for it.
constexpr std::pair<char32_t, std::u32string_view> kStandIns[] = {
    {U'▸', U"►▶"},
    {U'│', U"|"},
};

// The font that really draws: the first one Qt resolves the font to, not
// the fallbacks it might reach for glyph by glyph.
bool Covers(const QFont& font, std::u32string_view characters) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return false;
    for (const char32_t c : characters) {
        if (!raw.supportsCharacter(c)) return false;
    }
    return true;
}

std::optional<QFont> FirstCovering(const QFont& wanted, std::u32string_view characters) {
    if (Covers(wanted, characters)) return wanted;
    QStringList families = QFont::substitutes(wanted.family());
    families += QFontDatabase::families();
    for (const QString& family : std::as_const(families)) {
        QFont font = wanted;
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
    font.setPointSizeF(points);
    font.setWeight(weight <= 400 ? QFont::Normal : QFont::Medium);
    return font;
}

DrawnText WithGlyphs(const QFont& wanted, const QString& text) {
    // Each choice loads fonts; captions and labels repeat a few texts.
    static QHash<QString, DrawnText> chosen;
    const QString key = wanted.key() + QChar(u'\n') + text;
    const auto it = chosen.constFind(key);
    if (it != chosen.constEnd()) return *it;
    return *chosen.insert(key, Choose(wanted, text));
}

}  // namespace quarnel
