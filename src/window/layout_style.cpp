// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/layout_style.h"

#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace quarnel {
namespace {

// The DPI at which a style's sizes are its own; it scales them by the font
// DPI over this.
constexpr double kBaseDpi = 96;

}  // namespace

LayoutStyle::LayoutStyle() : QProxyStyle(nullptr) {}

int LayoutStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: {
            // The font DPI the style scaled by: the option's, as the style reads it.
            const double dpi = option ? option->fontMetrics.fontDpi() : widget ? widget->logicalDpiY() : kBaseDpi;
            if (dpi <= kBaseDpi) return value;
            return static_cast<int>(std::lround(value * kBaseDpi / dpi));
        }
        default: return value;
    }
}

}  // namespace quarnel
