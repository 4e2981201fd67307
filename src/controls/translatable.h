// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Marks a text that the window translates, without Qt: lupdate finds the
// marker by its name, and the compiler sees the bare text. Include it only
// where no Qt header is included.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) (text)
#endif
