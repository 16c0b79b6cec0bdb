#pragma once
// The finishing moment of a lesson, from an injectable clock, in the two forms a stored result keeps.

#include <string>

#include "core/foundation/clock.h"

namespace teclora {

// 0 Sunday .. 6 Saturday.
int weekdayOf(const LocalDateTime& t);

// "dddd, d \"de\" mmmm \"de\" yyyy \"a las\" hh:mm AM/PM" with weekday and month names in `language`
// (0 Spanish, 1 English), e.g. "viernes, 9 de febrero de 2024 a las 03:05 PM".
std::string formatLongDateTime(const LocalDateTime& t, int language);

// The program's short date "yy.mm.dd", a space and the time "hh:nn:ss", e.g. "24.02.09 15:05:07".
std::string formatShortDateTime(const LocalDateTime& t);

}  // namespace teclora
