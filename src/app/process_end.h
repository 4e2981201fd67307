// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// How a program with a QApplication ends once its windows are gone.
#pragma once

namespace quarnel {

// On Wayland, ends the process here with `status`, before QApplication is
// torn down; elsewhere returns, and the teardown runs as usual. Qt 6.4's
// teardown of its Wayland connection can wait forever: when its event
// thread wakes late, after the main thread has prepared a read, the thread
// quits without cancelling that read, and the frame-queue thread then waits
// in wl_display_read_events for a reader that will never read.
void EndBeforeWaylandTeardown(int status);

}  // namespace quarnel
