// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Where the window stands: opened at its saved place, checked against the
// frame the window manager really draws, and saved where it reopens.
#pragma once

#include <QPoint>
#include <QTimer>
#include <optional>
#include <string>

#include "controls/frame_placement.h"

class QEvent;
class QWidget;

namespace quarnel {

struct WindowFrame;

class WindowPlacement {
public:
    WindowPlacement(QWidget& window, std::string positionFile);

    // Puts the window, not yet shown and at its final size, at the saved
    // place (kept reachable on today's screens) or at the design's place.
    void Restore();
    // The window's show, move, resize and state changes, as they come.
    void Notice(const QEvent& event);
    // The window came to another screen and has set its fixed size again.
    void ScreenChanged();
    // Writes the window's place into the position file.
    void Save() const;

private:
    bool InNormalState() const;
    WindowFrame Frame() const;
    void FrameSettled();
    bool KeptOnScreen(const WindowFrame& frame);

    QWidget& window_;
    std::string positionFile_;
    // The saved place and where the window was first put, until the real
    // frame is known and the correction is checked against it.
    struct Opening {
        FramePlace saved, opened;
    };
    std::optional<Opening> opening_;
    // The saved place in device pixels, until the window first shows there.
    std::optional<QPoint> exactFrame_;
    // The frame's place, in device pixels, the last time the window stood
    // still in its normal state (at first the saved one asked for): where it
    // reopens when closed maximised, full screen, minimised or before the
    // window manager framed it.
    std::optional<QPoint> normalFrame_;
    // The scale the window's size was last fixed at, and whether the size
    // it has at another scale is still to be fitted on its screen.
    std::optional<double> ratio_;
    bool fitOnScreen_ = false;
    int fitTries_ = 0;
    QTimer settle_;
};

}  // namespace quarnel
