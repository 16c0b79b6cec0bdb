/*
 * Tests ShutdownRoutine. The first run stores the reason and stops the online-users timer. Only
 * when users are online does it sign off, holding the shared mutex, and it waits only for the
 * reason "alfinaldeldpr". A later run returns false and keeps the first reason.
 */
#include "core/app/shutdown.h"

#include <gtest/gtest.h>

namespace teclora {
namespace {

TEST(Shutdown, RunsOnceAndSignsOffOnlyWithOnlineUsers) {
    struct Case {
        int online;
        std::string reason;
        int signOffs;
        bool waited;
    };
    const Case cases[] = {
        {0, "alfinaldeldpr", 0, false}, {3, "alfinaldeldpr", 1, true}, {3, "antesdelmensajefinal", 1, false}};
    for (const auto& c : cases) {
        std::mutex lock;
        ShutdownRoutine routine(lock);
        int stops = 0, signOffs = 0;
        bool waited = false;
        routine.stopOnlineUsersTimer = [&] { ++stops; };
        routine.onlineUsers = [&] { return c.online; };
        routine.signOff = [&](bool wait) {
            ++signOffs;
            waited = wait;
            EXPECT_FALSE(lock.try_lock()) << "the sign-off runs holding the network lock";
        };
        EXPECT_TRUE(routine.run(c.reason));
        EXPECT_FALSE(routine.run("TFLanzador.FormCloseQuery"));
        EXPECT_EQ(routine.reason(), c.reason);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(signOffs, c.signOffs);
        EXPECT_EQ(waited, c.waited);
        // A successful try_lock shows that run released the mutex after signing off.
        EXPECT_TRUE(lock.try_lock()) << "the lock is released afterwards";
        lock.unlock();
    }
}

}  // namespace
}  // namespace teclora
