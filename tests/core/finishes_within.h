// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of work in a child process, so a call that blocks for good (an open() of a pipe)
// fails the test instead of hanging the whole run.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace teclora {

// False when `work` has not finished after `limit`, or when it returned false.
template <typename Work>
bool finishesWithin(std::chrono::milliseconds limit, Work work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace teclora
