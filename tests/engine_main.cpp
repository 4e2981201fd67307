// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// GoogleTest main for the engine tests, optionally under a comma locale.
#include <gtest/gtest.h>

#include "locale_check.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!quarnel::testing::UnderAskedLocale(true)) return 1;
    return RUN_ALL_TESTS();
}
