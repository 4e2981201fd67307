// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Which window system the program starts on, and its start guarded: chosen
// once the options are read, before QApplication exists.
#pragma once

#include <QString>
#include <optional>

namespace quarnel {

// Picks the window system by writing QT_QPA_PLATFORM for QApplication:
// xcb where -display names an X server, or where both an X server and a
// Wayland compositor are there and nothing else was chosen. `platformNamed`
// and `displayNamed` say whether -platform or -display was given. Returns
// the message to end with (status 1) when no display is named anywhere. An
// empty QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY counts as unset. Call it
// while the translations are installed: the messages are made here.
std::optional<QString> ChooseWindowSystem(bool platformNamed, bool displayNamed);

// From here until WindowSystemStarted, a window system that cannot start
// (no such platform plugin, no X server at the display) ends the program
// with a message and status 1, where Qt itself would abort.
void GuardWindowSystemStart();
void WindowSystemStarted();

}  // namespace quarnel
