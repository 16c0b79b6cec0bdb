/*
 * Formats a result's date and time. weekdayOf finds the weekday from the date alone. The long
 * formatter builds the spoken form in Spanish or English, and the short one the numeric form
 * stored with each result. A month outside 1..12 is read as January for its name and for the
 * weekday offset.
 */
#include "core/classic/result_dates.h"

#include <cstdio>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

const char* const kWeekdaysEs[7] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
const char* const kWeekdaysEn[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char* const kMonthsEs[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                   "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMonthsEn[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

int weekdayOf(const LocalDateTime& t) {
    // Sakamoto's method.
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = t.year;
    // January and February count as months of the previous year, as the offset table expects; a
    // month of 2 in year 2000 computes with y = 1999.
    if (t.month < 3) y -= 1;
    const int m = t.month >= 1 && t.month <= 12 ? t.month : 1;
    // The added 7 and second modulo keep the result in 0..6 even when the sum is negative; 0 is
    // Sunday, matching the first entry of both weekday tables.
    return ((y + y / 4 - y / 100 + y / 400 + offsets[m - 1] + t.day) % 7 + 7) % 7;
}

std::string formatLongDateTime(const LocalDateTime& t, int language) {
    const bool en = language == 1;
    const int month = t.month >= 1 && t.month <= 12 ? t.month : 1;
    // Hours 0 and 12 both show as 12; 00:05 reads "12:05 AM" and 13:40 reads "01:40 PM".
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    // Weekday and month names pass through cp(), so the accented Spanish names come out in the
    // program's CP1252 text.
    std::string out = cp(en ? kWeekdaysEn[weekdayOf(t)] : kWeekdaysEs[weekdayOf(t)]);
    out += ", " + std::to_string(t.day) + " de " + cp(en ? kMonthsEn[month - 1] : kMonthsEs[month - 1]);
    out += " de " + std::to_string(t.year) + " a las " + two(hour12) + ":" + two(t.minute);
    out += t.hour < 12 ? " AM" : " PM";
    return out;
}

std::string formatShortDateTime(const LocalDateTime& t) {
    // Every field has two digits, and the year keeps only its last two, so year 1999 shows as
    // "99".
    return two(t.year % 100) + "." + two(t.month) + "." + two(t.day) + " " + two(t.hour) + ":" +
           two(t.minute) + ":" + two(t.second);
}

}  // namespace teclora
