// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Between the logical pixels Qt speaks in and the device pixels of the X
// server and the position file. Qt scales each screen's geometry about that
// screen's own top-left corner, which stays where it is: a device point is
// the corner plus its distance from it times the screen's ratio. Every such
// conversion in the window goes through here, so that none drifts apart.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

namespace quarnel {

// Device pixels to a logical pixel; 1 where there is no screen.
double DeviceRatio(const QScreen* screen);

// The screen in device pixels: its corner, and its size times the ratio.
QRect DeviceGeometry(const QScreen& screen);

// A point on `screen` from logical to device pixels and back, about the
// screen's corner; without a screen, the point as it is.
QPoint DevicePoint(const QScreen* screen, QPoint logical);
QPoint LogicalPoint(const QScreen* screen, QPoint device);

}  // namespace quarnel
