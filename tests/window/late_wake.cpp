// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Preloaded into Quarnel by wayland_test.sh. Qt's Wayland event thread,
// once woken on its wait condition, runs on only 100 ms later: as on a busy
// machine, where a woken thread waits for a CPU while the main thread goes
// on and takes the mutex first. Each late wake is told on stderr, so that
// the test knows this really ran.
#include <dlfcn.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstring>
#include <ctime>

extern "C" int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex) {
    using Wait = int (*)(pthread_cond_t*, pthread_mutex_t*);
    static const auto real = reinterpret_cast<Wait>(dlsym(RTLD_NEXT, "pthread_cond_wait"));
    void* const caller = __builtin_return_address(0);
    const int result = real(condition, mutex);
    char thread[16] = {};
    prctl(PR_GET_NAME, thread);
    // Both of Qt's Wayland threads carry this name; the one that hands reads
    // to the main thread waits through QWaitCondition, the frame-queue one
    // only inside libwayland.
    Dl_info library{};
    if (std::strcmp(thread, "WaylandEventThr") == 0 && dladdr(caller, &library) != 0 &&
        std::strstr(library.dli_fname, "libQt6Core") != nullptr) {
        // Told first: the program may well end during the wait.
        std::fputs("late_wake: the event thread wakes late\n", stderr);
        pthread_mutex_unlock(mutex);
        const timespec late{0, 100'000'000};
        nanosleep(&late, nullptr);
        pthread_mutex_lock(mutex);
    }
    return result;
}
