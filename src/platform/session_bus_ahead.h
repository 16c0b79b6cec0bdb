// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's message bus, joined on a thread of its own while the first window is made. Qt's
// accessibility support joins it when the first widget changes (the splash's first text); doing that
// on the spot held the splash up for the whole connection, and where no bus runs for a long
// search for one (the bus library starts a helper program to look).

#include <thread>

namespace teclora {

class SessionBusAhead {
  public:
    // Due once the application object exists; the connection made is the one Qt's accessibility
    // support then finds ready.
    SessionBusAhead();
    // Waits for the connection attempt: due before the application object goes.
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

  private:
    std::thread thread_;
};

}  // namespace teclora
