// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/scale_variables.h"

#include <QtGlobal>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "window/error_output.h"
#include "window/translations.h"

namespace quarnel {
namespace {

// What Qt would read as a number, blanks and a plus sign allowed around it.
bool PositiveNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars takes no leading plus, so one is dropped here; "+-2" then reads as -2 and
    // fails the sign test below.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "1.5x" is refused, and since from_chars also reads
    // "inf" and "nan", the value must be finite too.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value > 0;
}

// Every item, or the name's value where an item names its screen.
bool PositiveList(std::string_view list) {
    for (;;) {
        const std::size_t semicolon = list.find(';');
        // Without a semicolon the length is npos, which takes all that is left as the last item.
        std::string_view item = list.substr(0, semicolon);
        if (const std::size_t equals = item.rfind('='); equals != std::string_view::npos) {
            item.remove_prefix(equals + 1);
        }
        // "DP-1=1.5;2" is tested as "1.5" and "2"; one bad item refuses the whole list, as does
        // the empty one after the last semicolon of "1;2;".
        if (!PositiveNumber(item)) return false;
        if (semicolon == std::string_view::npos) return true;
        list.remove_prefix(semicolon + 1);
    }
}

}  // namespace

// Qt reads these variables as the application starts, so this has an effect only before then.
// Usable values stay untouched.
void DropUnusableScaleVariables(const Translations& translations) {
    struct Variable {
        const char* name;
        bool (*usable)(std::string_view);
    };
    constexpr Variable kVariables[] = {
        {"QT_SCALE_FACTOR", PositiveNumber},
        {"QT_SCREEN_SCALE_FACTORS", PositiveList},
        {"QT_FONT_DPI", PositiveNumber},
    };
    for (const Variable& variable : kVariables) {
        const char* value = std::getenv(variable.name);
        if (value == nullptr) continue;
        // An empty value is removed without a message.
        if (*value != '\0') {
            if (variable.usable(value)) continue;
            const QString message = translations.Translate(
                "quarnel", QT_TRANSLATE_NOOP("quarnel", "%1 is left out: only positive numbers are taken"));
            const QString line = QStringLiteral("quarnel: %1\n").arg(message.arg(QLatin1String(variable.name)));
            WriteErrorLine(line);
        }
        ::unsetenv(variable.name);
    }
}

}  // namespace quarnel
