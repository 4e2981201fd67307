// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Starts a program and reports how long it takes until its first top-level
// window is mapped, and until the first complete frame of it: the first
// frame after which nothing repaints differently (each repaint is read
// through XDamage and captured; the window is captured once more when it has
// settled). Then its resident memory:
//   map_timer SETTLE_MS PROGRAM [ARGS...]
//       ->   "<ms to map> <ms to the complete frame> <resident KiB>"
//   map_timer probe   ->   exit 0 once the display answers
// Run it on a display without a window manager (Xvfb), where top-level
// windows are children of the root.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

// Windows go as they come: what is asked of one already gone is no error.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct Frame {
    double at;
    std::string pixels;
};

std::string Capture(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) * height);
    XDestroyImage(image);
    return pixels;
}

// What the watch saw: the first top-level window mapped, when, and each
// frame drawn in it since.
struct Watched {
    Window shown = 0;
    int width = 0, height = 0;
    double mapped = -1;
    std::vector<Frame> frames;
};

// One event of the X server, from `start` on.
void Record(Display* display, const XEvent& event, int damageEvent, double start, std::map<Window, Damage>& damages,
            Watched& w) {
    const Window root = DefaultRootWindow(display);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        damages[event.xcreatewindow.window] = XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify && event.xmap.event == root && w.mapped < 0) {
        w.mapped = NowMs() - start;
        w.shown = event.xmap.window;
        XWindowAttributes a;
        XGetWindowAttributes(display, w.shown, &a);
        w.width = a.width;
        w.height = a.height;
        // What is there already, should the first paints come before
        // the damage object did.
        w.frames.push_back({NowMs() - start, Capture(display, w.shown, w.width, w.height)});
    } else if (event.type == damageEvent + XDamageNotify) {
        const auto* notify = reinterpret_cast<const XDamageNotifyEvent*>(&event);
        XDamageSubtract(display, notify->damage, None, None);
        if (w.shown && notify->drawable == w.shown) {
            const double at = NowMs() - start;
            w.frames.push_back({at, Capture(display, w.shown, w.width, w.height)});
        }
    }
}

// Watches until `settle` ms after the first map; false where the child
// ended before any window showed.
bool Watch(Display* display, int damageEvent, pid_t child, double start, double settle, Watched& w) {
    std::map<Window, Damage> damages;  // every new top-level window, before it can be drawn
    const int fd = ConnectionNumber(display);
    while (w.mapped < 0 || NowMs() - start < w.mapped + settle) {
        if (int status = 0; w.mapped < 0 && waitpid(child, &status, WNOHANG) == child) return false;
        if (!XPending(display)) {
            pollfd p{fd, POLLIN, 0};
            const int wait = w.mapped < 0 ? 1000 : static_cast<int>(start + w.mapped + settle - NowMs()) + 1;
            poll(&p, 1, wait > 0 ? wait : 0);
            if (!XPending(display)) continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        Record(display, event, damageEvent, start, damages, w);
    }
    return true;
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
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_timer: no display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    Watched w;
    if (!Watch(display, damageEvent, child, start, std::atoi(argv[1]), w)) {
        std::fprintf(stderr, "map_timer: %s ended before its window showed\n", argv[2]);
        return 1;
    }
    // The complete frame: the first of the last frames that all show what
    // the settled window shows.
    const std::string settled = Capture(display, w.shown, w.width, w.height);
    double complete = -1;
    for (auto frame = w.frames.rbegin(); frame != w.frames.rend() && frame->pixels == settled; ++frame) {
        complete = frame->at;
    }
    const long rss = ResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %.1f %ld\n", w.mapped, complete, rss);
    XCloseDisplay(display);
    return 0;
}
