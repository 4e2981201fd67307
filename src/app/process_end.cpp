// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/process_end.h"

#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quarnel {

// Chosen on purpose: docs/decisions.md, "Ended before Qt's Wayland teardown".
void EndBeforeWaylandTeardown(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
#if defined(__SANITIZE_ADDRESS__)
    // _exit skips the leak check that runs at exit; what QApplication
    // still holds is reachable from here.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace quarnel
