// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Starts a program and reports how long it takes until its first top-level
// window is mapped, then its resident memory once it has settled:
//   map_timer SETTLE_MS PROGRAM [ARGS...]   ->   "<ms to map> <resident KiB>"
//   map_timer probe                          ->   exit 0 once the display answers
// Run it on a display without a window manager (Xvfb), where top-level
// windows are children of the root.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "probe") {
        Display* display = XOpenDisplay(nullptr);
        if (display) XCloseDisplay(display);
        return display ? 0 : 1;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) mapped = NowMs() - start;
    }
    usleep(static_cast<useconds_t>(std::atoi(argv[1])) * 1000);
    const long rss = ResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %ld\n", mapped, rss);
    XCloseDisplay(display);
    return 0;
}
