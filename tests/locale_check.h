// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Lets a test run prove that it runs under the locale it was asked for:
// QUARNEL_TEST_LOCALE names one whose decimal separator is a comma.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quarnel::testing {

// Sets the asked-for locale when `install` is true, then checks that the
// process runs under it; false (after saying why) when it does not.
inline bool UnderAskedLocale(bool install) {
    const char* wanted = std::getenv("QUARNEL_TEST_LOCALE");
    if (!wanted) return true;
    if (install && !std::setlocale(LC_ALL, wanted)) {
        std::fprintf(stderr, "cannot set the locale %s: scripts/setup-deps generates it\n", wanted);
        return false;
    }
    const char* point = std::localeconv()->decimal_point;
    if (std::strcmp(point, ",") != 0) {
        std::fprintf(stderr, "the locale %s has the decimal separator '%s', not ','\n", wanted, point);
        return false;
    }
    std::printf("running under the locale %s\n", std::setlocale(LC_ALL, nullptr));
    return true;
}

}  // namespace quarnel::testing
