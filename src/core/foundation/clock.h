// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local date and time, from an injectable clock: tests set the moment, the program reads the
// machine's.

namespace teclora {

struct LocalDateTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
  public:
    LocalDateTime now() const override;
};

}  // namespace teclora
