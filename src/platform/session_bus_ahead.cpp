// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session_bus_ahead.h"

#include <QDBusConnection>

namespace teclora {

SessionBusAhead::SessionBusAhead()
    : thread_([] {
          // The shared session connection: made once per process and kept by Qt's bus manager.
          (void)QDBusConnection::sessionBus().isConnected();
      }) {}

SessionBusAhead::~SessionBusAhead() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace teclora
