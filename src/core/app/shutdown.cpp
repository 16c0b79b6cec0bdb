/*
 * Runs the shutdown at most once: it stops the online-users timer, then signs off under the
 * network lock if users are online.
 */
#include "core/app/shutdown.h"

namespace teclora {

bool ShutdownRoutine::run(const std::string& reason) {
    if (ran_) return false;
    ran_ = true;
    reason_ = reason;
    if (stopOnlineUsersTimer) stopOnlineUsersTimer();
    std::lock_guard<std::mutex> hold(networkLock_);
    if (onlineUsers && signOff && onlineUsers() > 0) signOff(reason != "antesdelmensajefinal");
    return true;
}

}  // namespace teclora
