// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Turns the calculator's single-byte texts into Unicode for drawing and
// printing, glyph for glyph as the named fonts would show them.
#pragma once

#include <string>
#include <string_view>

namespace quarnel {

// Code page 437, the Terminal font's character set (F6 is ÷, FC is ⁿ).
std::string Cp437ToUtf8(std::string_view bytes);
// A caption or label text as its font draws it: Terminal through code page
// 437, Symbol's Latin letters as Greek (p is π), Marlett's arrows.
std::string GlyphsToUtf8(std::string_view bytes, std::string_view fontName);

}  // namespace quarnel
