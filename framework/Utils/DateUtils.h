// Clock reads and time conversions: stored times are whole Unix seconds (UTC).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Utils/DateTime.h"

namespace Orvik {

class DateUtils {
  public:
    // Used by the span texts; may be replaced by the game (e.g. translated symbols).
    static inline std::string DaySymbol = "d";
    static inline std::string HourSymbol = "h";
    static constexpr int64_t TotalSecondsPerDay = 86400;

    // 1970-01-01 00:00:00 UTC.
    static DateTime Epoch() { return DateTime(kEpochTicks, DateTimeKind::Utc); }

    // ---- clock (engine::WallClock and engine::BootClock; tests fake those) ----

    static int64_t UtcSecondNow();
    static int64_t UtcMilisecondNow();
    // The current UTC date cut to whole seconds.
    static DateTime UTCNow();
    // The current Unix seconds narrowed to signed 32 bits, then whole days (wraps after 2038-01-19).
    static int32_t UtcDayNow();
    // The current local date and time (time zone from the TZ database), of kind Local.
    static DateTime LocalNow();
    static int64_t ElapsedTime();
    static int64_t DayUtcNowFromMiliseconds();

    // ---- conversions (kind UTC; out-of-range results are clamped with an error line) ----

    static DateTime MilisecondToUtcDate(int64_t milliSec);
    static DateTime SecondToUtcDate(int64_t second);
    static DateTime DayToUtcDate(int64_t day);
    static DateTime HourToUtcDate(int64_t hours);
    // Whole seconds since the epoch; the kind is ignored (a local reading counts as UTC).
    static int64_t DateToUtcSecond(const DateTime& dateTime);
    static int64_t SecondsToUtcDay(int64_t seconds) { return seconds / TotalSecondsPerDay; }
    static int64_t ParseSecondToMinute(int64_t seconds) { return seconds / 60; }
    static int64_t ParseSecondToHour(int64_t seconds) { return seconds / 3600; }
    // The text read exactly in `format` under the current culture; the smallest date when it does
    // not match.
    static DateTime ParseStringToDate(std::string_view str, std::string_view format);

    // ---- calendar ----

    // Monday 0 ... Sunday 6.
    static int DayOffset(DayOfWeek weekDay) { return (static_cast<int>(weekDay) + 6) % 7; }
    static DateTime StartOfWeek();
    static DateTime EndOfWeek();
    static int ToIso8601Weeknumber(const DateTime& date);
    static int64_t StartOfDay(const DateTime& date);
    static int64_t EndOfDay(const DateTime& date);
    static double GetSecondTillTomorrow(const DateTime& now);
    static std::string DateToString(const DateTime& date, bool checkNow = false,
                                    std::string_view customedFormat = {});

    // ---- span texts ----

    static std::string ParseTimeSpanToHHMMSS(TimeSpan span);
    static std::string ParseTimeSpanToMMSS(TimeSpan span);
    static std::string ParseTimeSpanToString(TimeSpan span);
    static std::string ParseTimeSpanToString2(TimeSpan span);

  private:
    static constexpr int64_t kEpochTicks = 621'355'968'000'000'000;
};

}  // namespace Orvik
