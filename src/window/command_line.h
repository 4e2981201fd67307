// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The command line, read before anything needs a window system, so that
// --help and --version work without a display.
#pragma once

#include <optional>

namespace quarnel {

class Translations;

// Reads the options on a QCoreApplication of its own, which is gone again
// when this returns, and picks the window system. Returns the exit status
// when the program ends here: 0 after --help or --version, 2 after an
// unknown option or an argument, 1 when no display is named anywhere.
// Qt's own options (-platform, -display, -style, ...) pass through. The
// messages speak the language of `translations`.
std::optional<int> ReadCommandLine(int argc, char** argv, Translations& translations);

}  // namespace quarnel
