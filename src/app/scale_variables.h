// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Qt's scaling variables, looked at before the application starts: Qt 6.4
// takes a negative or endless scale as it comes and crashes painting with
// it, and a huge or tiny one leaves no window that a screen can show.
#pragma once

namespace quarnel {

class Translations;

// Takes QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS (a list split by ';', each
// item a number or name=number) and QT_FONT_DPI out of the environment
// where a value is not a number from 1/64 to 64 (96/64 to 96 times 64 dots
// an inch for QT_FONT_DPI), with one line on stderr naming the variable;
// an empty one means nothing and goes silently.
void DropUnusableScaleVariables(const Translations& translations);

}  // namespace quarnel
