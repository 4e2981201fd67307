// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The user whom a test run as root hands the rows that need file modes to
// stop someone (they stop nothing for root), and whether that user can
// reach what such a row needs: the folders above it may be private to root
// (a mode-700 build folder or TMPDIR).
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace quarnel::testing {

inline constexpr uid_t kNobody = 65534;

// Whether nobody may enter and list the folder, or read the file, at
// `path`, as the kernel answers nobody.
inline bool NobodyReaches(const std::filesystem::path& path) {
    // Asked before the fork: the child only makes system calls and ends.
    const int wanted = R_OK | (std::filesystem::is_directory(path) ? X_OK : 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool reached = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
                             ::access(path.c_str(), wanted) == 0;
        ::_exit(reached ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quarnel::testing
