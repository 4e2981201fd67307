// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A call that blocks ends the test run instead of hanging it; the alarm is
// cancelled however the scope is left, an ASSERT's early return included.
#pragma once

#include <unistd.h>

namespace quarnel::testing {

class AlarmGuard {
public:
    explicit AlarmGuard(unsigned seconds) { ::alarm(seconds); }
    ~AlarmGuard() { ::alarm(0); }
    AlarmGuard(const AlarmGuard&) = delete;
    AlarmGuard& operator=(const AlarmGuard&) = delete;
};

}  // namespace quarnel::testing
