// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "app/error_output.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

namespace quarnel {
namespace {

// Plain data only: Qt may still warn from a destructor after main, when a
// std::string of ours would be gone.
std::mutex writing;
bool dropped = false;
bool droppedSaid = false;
char droppedNotice[PIPE_BUF];
std::size_t droppedNoticeSize = 0;  // none until the program sets it

// Chosen on purpose: docs/decisions.md, "Standard error never waits".
// O_NONBLOCK on stderr would change the open file description it shares
// with the parent (the terminal or the shell's pipe), whose own reads and
// writes there would then fail where they would wait. Instead: a socket (a journal's stream) is sent to
// without waiting, which is the socket's own flag for one call; anything
// else is written only once poll says at once that there is room, and then
// no more than PIPE_BUF bytes, which a pipe with room takes whole.
bool WriteNow(const char* bytes, std::size_t count) {
    const ssize_t sent = ::send(STDERR_FILENO, bytes, count, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<std::size_t>(sent) == count;
    if (errno != ENOTSOCK) return false;
    pollfd room{STDERR_FILENO, POLLOUT, 0};
    if (::poll(&room, 1, 0) != 1 || (room.revents & POLLOUT) == 0) return false;
    ssize_t written;
    do {
        written = ::write(STDERR_FILENO, bytes, count);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(count);
}

void MessageToErrorOutput(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    WriteErrorLine(qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
}

}  // namespace

void WriteErrorLine(std::string_view line) {
    std::string cut;
    if (line.size() > PIPE_BUF) {
        cut.assign(line.substr(0, PIPE_BUF - 1));
        cut += '\n';
        line = cut;
    }
    const std::lock_guard lock(writing);
    if (dropped && !droppedSaid && droppedNoticeSize > 0) {
        droppedSaid = WriteNow(droppedNotice, droppedNoticeSize);
        if (!droppedSaid) return;
    }
    if (!WriteNow(line.data(), line.size())) dropped = true;
}

void SetDroppedLinesNotice(const QString& line) {
    const QByteArray bytes = line.toLocal8Bit().left(PIPE_BUF);
    const std::lock_guard lock(writing);
    droppedNoticeSize = static_cast<std::size_t>(bytes.size());
    std::memcpy(droppedNotice, bytes.constData(), droppedNoticeSize);
}

void SendQtMessagesToErrorOutput() { qInstallMessageHandler(MessageToErrorOutput); }

}  // namespace quarnel
