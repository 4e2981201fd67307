// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Standard error, written so that it never holds the program up: a reader
// that has stopped (a terminal's pager left open, a full pipe) would
// otherwise stop the event loop, and the ending signals with it.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace quarnel {

// Writes a line (ending in a newline) only where it goes at once and whole,
// and drops it otherwise; a line longer than the pipe takes at once is cut.
// From any thread.
void WriteErrorLine(std::string_view line);
inline void WriteErrorLine(const QString& line) {
    const QByteArray bytes = line.toLocal8Bit();
    WriteErrorLine(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Where lines were dropped, the next line that goes is preceded by this
// one, once in the program's life.
void SetDroppedLinesNotice(const QString& line);

// Qt's messages go through WriteErrorLine, formatted as Qt formats them.
void SendQtMessagesToErrorOutput();

}  // namespace quarnel
