// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The command line, read before anything needs a window system, so that
// --help and --version work without a display.
#pragma once

#include <optional>

namespace quarnel {

class Translations;

// Reads the options on a QCoreApplication of its own, which is gone again
// when this returns, and picks the window system (ChooseWindowSystem). Returns the exit status
// when the program ends here: 0 after --help or --version, 2 after an
// unknown option, an option without its value or an argument, 1 when no
// display is named anywhere. Qt's own options (-platform, -display, -style,
// ...) pass through, in any of the forms this reads (one or two dashes, the
// value after a blank or "="): `argc` and `argv` become the arguments for
// QApplication, with each such option in the form Qt itself reads. An
// empty QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY counts as unset. The
// messages speak the language of `translations`.
std::optional<int> ReadCommandLine(int& argc, char**& argv, Translations& translations);

}  // namespace quarnel
