// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "controls/position_file.h"
#include "controls/twips.h"
#include "window/x11_desktop.h"

namespace quarnel {
namespace {

// Window managers move and resize a window before they announce the state
// that made them do it: a place counts as the normal one only once the
// window has stood still this long.
constexpr int kSettleMilliseconds = 250;

// Until the window manager has framed the window, its decoration is taken
// to be of a common size.
constexpr FrameMargins kTypicalDecoration{4, 28, 4, 4};

std::vector<ScreenRect> AvailableAreas() {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::string positionFile)
    : window_(window), positionFile_(std::move(positionFile)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, &window_, [this] { FrameSettled(); });
}

void WindowPlacement::Restore() {
    const auto saved = ReadPositionFile(positionFile_);
    if (!saved) {
        // The design places the client area, not the frame.
        window_.setGeometry(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop), window_.width(), window_.height());
        return;
    }
    const FramePlace place{TwipsToPixels(saved->left), TwipsToPixels(saved->top)};
    const FramePlace opened =
        PlaceFrame(place, window_.width(), window_.height(), kTypicalDecoration, AvailableAreas());
    window_.move(opened.x, opened.y);  // before the window exists, a move places its frame
    opening_ = Opening{place, opened};
    normalFrame_ = QPoint(opened.x, opened.y);
}

void WindowPlacement::Notice(const QEvent& event) {
    switch (event.type()) {
        case QEvent::Show: settle_.start(); break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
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
    if (!window) return {window_.pos(), {}};
    if (const auto frame = X11Frame(*window)) return *frame;
    return {window->framePosition(), window->frameMargins()};
}

void WindowPlacement::FrameSettled() {
    if (!InNormalState()) return;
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
    normalFrame_ = frame.topLeft;
}

void WindowPlacement::Save() const {
    // Maximised, full screen or minimised, the window is not where it reopens.
    const QPoint frame = InNormalState() || !normalFrame_ ? Frame().topLeft : *normalFrame_;
    // A file that cannot be written is passed over: closing goes on.
    WritePositionFile(positionFile_, {PixelsToTwips(frame.y()), PixelsToTwips(frame.x())});
}

}  // namespace quarnel
