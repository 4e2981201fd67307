// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Never built: what the layers check must find where this file is judged as
// a file of the controls or of the desktop.
#include <QPushButton>

#include "window/calculator_window.h"
