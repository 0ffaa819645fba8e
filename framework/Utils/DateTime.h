// Calendar date value (100-ns ticks since 0001-01-01 with a kind), signed spans, and the custom
// date format texts ("MM/dd/yyyy HH:mm") written and read under a culture record.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Utils/CultureInfo.h"

namespace Orvik {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// Sunday 0 ... Saturday 6.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Signed span of 100-ns ticks. Components truncate toward zero and carry the span's sign.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : Ticks(ticks) {}
    constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
        : Ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(Ticks + o.Ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(Ticks - o.Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A point on the proleptic Gregorian calendar, years 1 to 9999. Comparisons look at the ticks
// only; the kind is carried along but never converts anything by itself.
class DateTime {
  public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // The smallest date, 0001-01-01 00:00:00, of kind Unspecified.
    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped.
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}

    // None when a part is out of range (month 13, 31 April, hour 24...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // None when the result leaves the representable range.
    std::optional<DateTime> TryAdd(TimeSpan span) const;
    // Clamped to the representable range.
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(int64_t days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddSeconds(int64_t seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  private:
    void GetDate(int* year, int* month, int* day, int* dayOfYear) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The date written with a custom format (yyyy, yy, y, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, tt, t,
// ":" and "/" as the culture's separators, '…' and "…" quoted text, \x and %x) or the standard
// formats "d" and "D" (the culture's short and long date patterns). None for a malformed or
// unsupported format, with the reason in `error` when given.
std::optional<std::string> FormatDate(const DateTime& date, std::string_view format,
                                      const CultureInfo& culture, std::string* error = nullptr);

// The text read exactly in `format` (as above): every character must match and nothing may remain;
// no white space is skipped. Missing date parts come from `today` (all missing: today's date;
// some missing: year of today, month and day 1). Two-digit years 00-49 are 2000-2049, 50-99 are
// 1950-1999. The result is of kind Unspecified. None when the text does not match.
std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view format,
                                       const CultureInfo& culture, const DateTime& today);

}  // namespace Orvik
