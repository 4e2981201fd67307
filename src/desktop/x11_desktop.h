// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What only the X server knows of the window: its frame as the window
// manager drew it, and the launch it belongs to. Elsewhere (Wayland,
// offscreen) these ask nothing and do nothing.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

class QScreen;
class QWindow;

namespace quarnel {

// The frame's outer top-left corner and the decoration around the client
// area, in logical pixels, and the same with the frame's outer size in the
// screen's device pixels.
struct WindowFrame {
    QPoint topLeft;
    QMargins margins;
    QPoint deviceTopLeft;
    QSize deviceSize;
    QMargins deviceMargins;
};

// Asked of the server at the time of the call, so that neither the timing of
// reparenting nor that of _NET_FRAME_EXTENTS matters; nothing off X11.
std::optional<WindowFrame> X11Frame(const QWindow& window);

// The screen's room for windows, in logical pixels: the monitor less the
// struts of the panels that stand on it (_NET_WM_STRUT_PARTIAL, else
// _NET_WM_STRUT, of every mapped top-level window), which xfwm4, KWin and
// icewm leave in the work area with several monitors, and less the work
// area the window manager publishes: _GTK_WORKAREAS_Dn for the current
// desktop where it is set, else _NET_WORKAREA, weighed against the struts
// (UsableAreas). With several monitors Qt's available geometry is the whole
// monitor, panels and docks included. Nothing off X11.
std::optional<QRect> X11WorkArea(const QScreen& screen);
// The same in the server's device pixels.
std::optional<QRect> X11DeviceWorkArea(const QScreen& screen);

// Puts the frame of a window not yet mapped at a corner in device pixels,
// which a move in logical pixels cannot reach at a fractional scale. The
// window manager places the frame there as it places one moved by Qt.
void X11PlaceUnmapped(const QWindow& window, QPoint deviceFrame);

// The launcher's startup-notification id, read before the toolkit reads and
// clears it. Under XWayland, a Wayland launcher's activation token serves as
// the id. Empty when there is none.
std::string TakeStartupId();

// Ties a window not yet mapped to the launch that started it, so that the
// window manager's focus-stealing prevention counts it as that launch's.
// Set by hand on the window itself: Qt 6.4's xcb platform sets the id only
// on its hidden client leader, where not every window manager of Debian 12
// looks for it. A Qt that sets it on each top-level window replaces this.
void SetX11StartupId(const QWindow& window, const std::string& id);

// Names the desktop entry the window belongs to, from the application's
// desktop file name: Qt 6.4 hands it to Wayland as the app id but sets no
// _KDE_NET_WM_DESKTOP_FILE on X11.
void SetX11DesktopFile(const QWindow& window);

}  // namespace quarnel
