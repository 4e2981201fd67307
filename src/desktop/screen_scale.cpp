// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "desktop/screen_scale.h"

#include <QScreen>
#include <QSizeF>

namespace quarnel {

// Scales points and screen sizes between logical and device pixels, reading corner and ratio
// afresh on each call.
double DeviceRatio(const QScreen* screen) { return screen ? screen->devicePixelRatio() : 1.0; }

QRect DeviceGeometry(const QScreen& screen) {
    const QRect logical = screen.geometry();
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * screen.devicePixelRatio()).toSize());
}

QPoint DevicePoint(const QScreen* screen, QPoint logical) {
    if (!screen) return logical;
    const QPoint origin = screen->geometry().topLeft();
    // Corner (1920, 0), ratio 1.5: logical (2020, 10) becomes (2070, 15).
    return origin + (logical - origin) * screen->devicePixelRatio();
}

QPoint LogicalPoint(const QScreen* screen, QPoint device) {
    if (!screen) return device;
    const QPoint origin = screen->geometry().topLeft();
    // Rounded to whole pixels, so a round trip can shift: at ratio 2, an offset of 3 becomes 2,
    // then 4.
    return origin + (device - origin) / screen->devicePixelRatio();
}

}  // namespace quarnel
