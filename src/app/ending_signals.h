// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Chosen on purpose: docs/decisions.md, "Ending signals end cleanly".
// SIGTERM (kill, and a session manager at logout), SIGHUP (the terminal
// closed) and SIGINT (Ctrl+C there) end the program with status 0 whenever
// they come. They are caught from the program's first own instruction on,
// before the toolkit starts, and stay caught until it exits: the handler
// only notes the signal and writes a byte to a pipe. Before there is a
// window the start looks at the note between its steps and ends there;
// once there is one, SessionEnd reads the pipe and closes it as Off does.
// SIGPIPE and SIGXFSZ are ignored: a write to a closed stderr, or over a
// limit on the size of files, fails and ends nothing. Standard descriptors
// the program was started without are opened on /dev/null first.
#pragma once

namespace quarnel {

// Installs the handlers once; an ignored signal stays ignored (nohup asked
// for that). Safe to call again.
void CatchEndingSignals();

// True once one of the signals has come.
bool EndingSignalArrived();

// The pipe's end to read, or -1 where it could not be made.
int EndingSignalFd();

}  // namespace quarnel
