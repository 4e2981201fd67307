// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The application's style with the mode controls' circles and boxes sized in
// the layout's pixels, as their captions are: a style grows them with the
// font DPI, which without Qt's scaling outgrows the 25-pixel controls.
#pragma once

#include <QProxyStyle>

namespace quarnel {

class LayoutStyle final : public QProxyStyle {
public:
    // The application's style, by name; the proxy owns its own copy.
    LayoutStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace quarnel
