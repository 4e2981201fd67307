// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSizeF>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "controls/frame_placement.h"
#include "controls/position_file.h"
#include "controls/twips.h"
#include "desktop/screen_scale.h"
#include "desktop/x11_desktop.h"

namespace quarnel {
namespace {

// Window managers move and resize a window before they announce the state
// that made them do it: a place counts as the normal one only once the
// window has stood still this long.
constexpr int kSettleMilliseconds = 250;

// Until the window manager has framed the window, its decoration is taken
// to be of a common size.
constexpr FrameMargins kTypicalDecoration{4, 28, 4, 4};

// How many settles the fit on a screen of another scale waits for the
// window manager to give the window its new size.
constexpr int kFitTries = 20;

constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Each screen's room for windows: on X11 the monitor less what the window
// manager and the panels keep for themselves, weighed there; elsewhere what
// Qt knows of it. Qt's own available geometry on X11 is the one work area
// cut to the monitor, which another monitor's panel can cut too (openbox).
std::vector<ScreenRect> AvailableAreas() {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = X11WorkArea(*screen).value_or(screen->availableGeometry());
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
}

// Chosen on purpose: docs/decisions.md, "Native Wayland places and saves nothing".
// Native Wayland tells a window nothing of its place, and lets it ask for
// none: what Qt reports there is meaningless (-30,-3 under mutter).
bool PlaceKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// On X11 the window manager maps the window once it has framed it. Until
// then (a busy or a stopped window manager) there is no frame, and the
// client's corner would be taken for it, a title bar lower.
bool FrameKnown(const QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Device pixels to a logical pixel, the same at saving and at opening so
// that the twips read back as the pixel they were saved from.
double Scale() { return DeviceRatio(QGuiApplication::primaryScreen()); }

// Between logical and device pixels, about the corner of the screen the
// point lies on.
const QScreen* ScreenAt(QPoint p, bool device) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if ((device ? DeviceGeometry(*screen) : screen->geometry()).contains(p)) return screen;
    }
    return QGuiApplication::primaryScreen();
}

QPoint DeviceFromLogical(QPoint logical) { return DevicePoint(ScreenAt(logical, false), logical); }

QPoint LogicalFromDevice(QPoint device) { return LogicalPoint(ScreenAt(device, true), device); }

// Chosen on purpose: docs/decisions.md, "Scales from 1/64 to 64".
// Whether some screen is large enough for the frame. Where none is (a scale
// that leaves the window larger than any screen, which Qt then cuts to the
// largest size X knows and puts off the screen), the frame's place is no
// place the window could reopen at.
bool FitsAScreen(const QWidget& window) {
    const QSize frame = window.frameGeometry().size();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize room = screen->geometry().size();
        if (frame.width() <= room.width() && frame.height() <= room.height()) return true;
    }
    return false;
}

// The screen's room in device pixels, as exact as the server has it.
QRect DeviceRoom(const QScreen& screen) {
    if (const auto work = X11DeviceWorkArea(screen)) return *work;
    const QRect a = screen.availableGeometry();
    return QRect(DevicePoint(&screen, a.topLeft()),
                 DevicePoint(&screen, a.topLeft() + QPoint(a.width(), a.height())) - QPoint(1, 1));
}

// A device coordinate to a logical one about the screen's corner, rounded
// the way the frame moved, so that Qt's rounding back cannot take it past
// the edge it was moved to.
int LogicalToward(int device, int origin, double ratio, bool down) {
    const double logical = (device - origin) / ratio;
    return origin + static_cast<int>(down ? std::floor(logical) : std::ceil(logical));
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::string positionFile)
    : window_(window), positionFile_(std::move(positionFile)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, &window_, [this] { FrameSettled(); });
}

void WindowPlacement::Restore() {
    // Where the place can't be known, none is asked for: the compositor places.
    if (!PlaceKnown()) return;
    const auto saved = ReadPositionFile(positionFile_);
    if (!saved) {
        // The design places the client area, not the frame.
        window_.setGeometry(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop), window_.width(), window_.height());
        return;
    }
    const double scale = Scale();
    const QPoint device(TwipsToDevice(saved->left, scale), TwipsToDevice(saved->top, scale));
    const QPoint logical = LogicalFromDevice(device);
    const FramePlace place{logical.x(), logical.y()};
    const FramePlace opened =
        PlaceFrame(place, window_.width(), window_.height(), kTypicalDecoration, AvailableAreas());
    window_.move(opened.x, opened.y);  // before the window exists, a move places its frame
    opening_ = Opening{place, opened};
    // Kept as it is, the place is asked for to the device pixel once the
    // window exists; a logical move reaches only some of them.
    if (opened == place) exactFrame_ = device;
    normalFrame_ = exactFrame_ ? device : DeviceFromLogical({opened.x, opened.y});
}

void WindowPlacement::Notice(const QEvent& event) {
    switch (event.type()) {
        case QEvent::Show:
            if (!ratio_ && window_.windowHandle()) ratio_ = DeviceRatio(window_.windowHandle()->screen());
            // Before the window is mapped, its first show.
            if (const auto frame = std::exchange(exactFrame_, std::nullopt); frame && window_.windowHandle()) {
                X11PlaceUnmapped(*window_.windowHandle(), *frame);
            }
            settle_.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // A window of fixed size has nothing to fill a larger one with:
            // a maximised or full-screen state that a window manager grants
            // all the same (xfwm4, KWin, fluxbox, openbox) or that the
            // maximise button of Qt's own title bar on native Wayland asks
            // for is undone, and the window manager puts the frame back.
            if (const Qt::WindowStates state = window_.windowState(); state & kLargerStates) {
                window_.setWindowState(state & ~kLargerStates);
            }
            if (window_.isVisible()) settle_.start();
            break;
        default: break;
    }
}

bool WindowPlacement::InNormalState() const {
    constexpr Qt::WindowStates kElsewhere = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    return !(window_.windowState() & kElsewhere) && window_.size() == window_.minimumSize();
}

WindowFrame WindowPlacement::Frame() const {
    const QWindow* window = window_.windowHandle();
    if (!window) return {window_.pos(), {}, DeviceFromLogical(window_.pos()), window_.frameGeometry().size(), {}};
    if (const auto frame = X11Frame(*window)) return *frame;
    const double ratio = DeviceRatio(window->screen());
    const QMargins m = window->frameMargins();
    return {window->framePosition(), m, DeviceFromLogical(window->framePosition()),
            (QSizeF(window->frameGeometry().size()) * ratio).toSize(),
            QMargins(qRound(m.left() * ratio), qRound(m.top() * ratio), qRound(m.right() * ratio),
                     qRound(m.bottom() * ratio))};
}

void WindowPlacement::FrameSettled() {
    if (!InNormalState()) return;
    if (!FrameKnown(window_)) {
        settle_.start();  // looked at again until the window manager has framed it
        return;
    }
    const WindowFrame frame = Frame();
    if (opening_) {
        // The saved place was checked against a guessed decoration: check it
        // again against the one the window manager drew.
        const Opening opening = *std::exchange(opening_, std::nullopt);
        const QMargins& m = frame.margins;
        const FramePlace place = PlaceFrame(opening.saved, window_.width(), window_.height(),
                                            {m.left(), m.top(), m.right(), m.bottom()}, AvailableAreas());
        if (!(place == opening.opened)) {
            // Placed by the client's corner, which no stale frame size shifts.
            window_.setGeometry(place.x + m.left(), place.y + m.top(), window_.width(), window_.height());
            return;  // it settles again there
        }
    }
    if (KeptOnScreen(frame)) return;  // it settles again there
    normalFrame_ = frame.deviceTopLeft;
}

void WindowPlacement::ScreenChanged() {
    const QWindow* window = window_.windowHandle();
    if (!window || !window->screen()) return;
    const double ratio = DeviceRatio(window->screen());
    if (ratio_ && *ratio_ != ratio) {
        fitOnScreen_ = true;
        fitTries_ = kFitTries;
    }
    ratio_ = ratio;
}

// Chosen on purpose: docs/decisions.md, "Grown on a screen of another scale, kept on it".
// At another scale the fixed window takes another size in device pixels,
// which reaches past the screen's edge where it came to the screen near a
// corner: it is moved wholly inside, once it has that size and stands still.
bool WindowPlacement::KeptOnScreen(const WindowFrame& frame) {
    if (!fitOnScreen_ || !PlaceKnown()) return false;
    const QScreen* screen = window_.windowHandle() ? window_.windowHandle()->screen() : nullptr;
    if (!screen) return false;
    const double ratio = DeviceRatio(screen);
    const QSize client = frame.deviceSize.shrunkBy(frame.deviceMargins);
    if (client != (QSizeF(window_.size()) * ratio).toSize() && --fitTries_ > 0) {
        // The window manager has not answered the new size hints yet.
        settle_.start();
        return true;
    }
    fitOnScreen_ = false;
    const QRect room = DeviceRoom(*screen);
    const QPoint at = frame.deviceTopLeft;
    const QPoint to(static_cast<int>(Within(at.x(), frame.deviceSize.width(), room.x(), room.width())),
                    static_cast<int>(Within(at.y(), frame.deviceSize.height(), room.y(), room.height())));
    if (to == at) return false;
    // Placed by the client's corner, as the opening's correction is.
    const QPoint origin = screen->geometry().topLeft();
    const QPoint corner = to + QPoint(frame.deviceMargins.left(), frame.deviceMargins.top());
    window_.setGeometry(LogicalToward(corner.x(), origin.x(), ratio, to.x() < at.x()),
                        LogicalToward(corner.y(), origin.y(), ratio, to.y() < at.y()), window_.width(),
                        window_.height());
    return true;
}

void WindowPlacement::Save() const {
    // A place that can't be known is not saved, nor one that no screen could
    // show the window at: the file keeps the last one that could be.
    if (!PlaceKnown()) return;
    // Chosen on purpose: docs/decisions.md, "Closed maximised, the normal place is kept".
    // Maximised, full screen or minimised, the window is not where it
    // reopens; not yet framed, it is where it was asked to be.
    const bool here = InNormalState() && FrameKnown(window_);
    // At the design place and never framed, no frame was ever known: the
    // next start opens at the design place again without a file.
    if (!here && !normalFrame_ && !FrameKnown(window_)) return;
    if (!FitsAScreen(window_)) return;
    const QPoint frame = here || !normalFrame_ ? Frame().deviceTopLeft : *normalFrame_;
    // Chosen on purpose: docs/decisions.md, "The place is the frame's device pixel".
    // A file that cannot be written is passed over: closing goes on.
    const double scale = Scale();
    WritePositionFile(positionFile_, {DeviceToTwips(frame.y(), scale), DeviceToTwips(frame.x(), scale)});
}

}  // namespace quarnel
