// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/glyphs.h"

#include <array>

namespace quarnel {
namespace {

// Converts single-byte text to UTF-8 in two steps: a function chosen by font name maps each byte
// to a code point, and the encoder appends that as one to three bytes. The table is indexed by
// byte minus 0x80, so its order is its meaning: 0xFB is entry 123, the root sign.
constexpr std::array<char32_t, 128> kCp437High = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// The Symbol font puts the Greek alphabet on the Latin letters.
constexpr std::u32string_view kSymbolLower = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
// Both alphabets need exactly 26 entries, since SymbolGlyph indexes them by distance from the
// first letter: 'p' is entry 15, π.
constexpr std::u32string_view kSymbolUpper = U"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Three bytes reach U+FFFF, enough for the glyphs mapped here; a higher code point would
        // need a fourth. U+221A becomes E2 88 9A.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t Cp437(unsigned char byte) { return byte < 0x80 ? byte : kCp437High[byte - 0x80]; }

char32_t SymbolGlyph(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return kSymbolLower[byte - 'a'];
    if (byte >= 'A' && byte <= 'Z') return kSymbolUpper[byte - 'A'];
    return Cp437(byte);
}

char32_t MarlettGlyph(unsigned char byte) {
    switch (byte) {
        case '3': return U'◂';
        case '4': return U'▸';
        case '5': return U'▴';
        case '6': return U'▾';
        // Other bytes keep their own value as the code point and do not go through code page 437.
        default: return byte;
    }
}

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) { return GlyphsToUtf8(bytes, "Terminal"); }

std::string GlyphsToUtf8(std::string_view bytes, std::string_view fontName) {
    // The fallback for any font not named below, including "Terminal" and "MS Sans Serif".
    auto glyph = Cp437;
    if (fontName == "Symbol") glyph = SymbolGlyph;
    if (fontName == "Marlett") glyph = MarlettGlyph;
    std::string out;
    // Three bytes is the most one input byte can become, so the string does not grow again.
    out.reserve(bytes.size() * 3);
    for (char c : bytes) AppendUtf8(out, glyph(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace quarnel
