// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/scale_variables.h"

#include <QtGlobal>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "app/error_output.h"
#include "window/translations.h"

namespace quarnel {
namespace {

// Chosen on purpose: docs/decisions.md, "Scales from 1/64 to 64".
// The window is 329 by 298 logical pixels: 64 times that is 21056 by 19072
// device pixels, which an X screen (coordinates of 16 bits, 32767 at most)
// still holds with room for any frame, while at 100 and over Qt cuts the
// window to 32767 pixels off the screen. At 1/64 it keeps 5 by 5 device
// pixels and the largest X screen is two million logical pixels, within
// what Qt takes as a window's size; below 1/298 no pixel is left and no
// window appears. The font DPI scales the window as its ratio to 96 does.
constexpr double kSmallestScale = 1.0 / 64;
constexpr double kLargestScale = 64;
constexpr double kBaseDpi = 96;

// What Qt would read as a number, blanks and a plus sign allowed around it,
// between the bounds.
bool NumberWithin(std::string_view text, double smallest, double largest) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= smallest && value <= largest;
}

bool UsableScale(std::string_view text) { return NumberWithin(text, kSmallestScale, kLargestScale); }

bool UsableDpi(std::string_view text) {
    return NumberWithin(text, kSmallestScale * kBaseDpi, kLargestScale * kBaseDpi);
}

// Every item, or the name's value where an item names its screen.
bool UsableList(std::string_view list) {
    for (;;) {
        const std::size_t semicolon = list.find(';');
        std::string_view item = list.substr(0, semicolon);
        if (const std::size_t equals = item.rfind('='); equals != std::string_view::npos) {
            item.remove_prefix(equals + 1);
        }
        if (!UsableScale(item)) return false;
        if (semicolon == std::string_view::npos) return true;
        list.remove_prefix(semicolon + 1);
    }
}

}  // namespace

void DropUnusableScaleVariables(const Translations& translations) {
    struct Variable {
        const char* name;
        bool (*usable)(std::string_view);
    };
    constexpr Variable kVariables[] = {
        {"QT_SCALE_FACTOR", UsableScale},
        {"QT_SCREEN_SCALE_FACTORS", UsableList},
        {"QT_FONT_DPI", UsableDpi},
    };
    for (const Variable& variable : kVariables) {
        const char* value = std::getenv(variable.name);
        if (value == nullptr) continue;
        if (*value != '\0') {
            if (variable.usable(value)) continue;
            const QString message = translations.Translate(
                "quarnel",
                QT_TRANSLATE_NOOP("quarnel",
                                  "%1 is left out: only numbers from 1/64 to 64 times the normal scale are taken"));
            const QString line = QStringLiteral("quarnel: %1\n").arg(message.arg(QLatin1String(variable.name)));
            WriteErrorLine(line);
        }
        ::unsetenv(variable.name);
    }
}

}  // namespace quarnel
