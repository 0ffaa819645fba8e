// DateUtils: injectable clocks, Unix-second conversions, calendar bounds and span texts.
#include "framework/Utils/DateUtils.h"

#include <ctime>
#include <utility>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Orvik {

namespace {

// Epoch + count units, clamped to the date range with an error line when it leaves it.
DateTime EpochPlus(int64_t count, int64_t ticksPerUnit, const char* what) {
    int64_t ticks;
    DateTime epoch = DateUtils::Epoch();
    if (!__builtin_mul_overflow(count, ticksPerUnit, &ticks)) {
        if (auto r = epoch.TryAdd(TimeSpan(ticks))) return *r;
    }
    engine::Debug::LogError(std::string(what) + ": " + std::to_string(count) + " is outside the date range");
    // The units are positive, so the sign of `count` tells which end of the range was passed.
    return DateTime(count < 0 ? 0 : DateTime::MaxTicks, DateTimeKind::Utc);
}

}  // namespace

// ---- clock ----

int64_t DateUtils::UtcSecondNow() {
    return engine::WallClock::UtcNowMilliseconds() / 1000;
}

int64_t DateUtils::UtcMilisecondNow() {
    return engine::WallClock::UtcNowMilliseconds();
}

DateTime DateUtils::UTCNow() {
    return SecondToUtcDate(UtcSecondNow());
}

int32_t DateUtils::UtcDayNow() {
    // Keep the low 32 bits as a two's-complement value: after 2038-01-19 03:14:07 it turns negative.
    const auto low = static_cast<uint32_t>(static_cast<uint64_t>(UtcSecondNow()) & 0xFFFFFFFFu);
    const auto narrowed = static_cast<int32_t>(low);
    return narrowed / static_cast<int32_t>(TotalSecondsPerDay);
}

DateTime DateUtils::LocalNow() {
    const int64_t millis = engine::WallClock::UtcNowMilliseconds();
    int64_t seconds = millis / 1000;
    int64_t rest = millis % 1000;
    // Division truncates toward zero, so a time before the epoch can leave a negative rest. -1 ms
    // becomes second -1 plus 999 ms, which keeps the rest in 0 to 999.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // When the conversion fails, the result holds the UTC time in whole seconds, labelled as
    // Local.
    if (!localtime_r(&t, &tm)) return DateTime(SecondToUtcDate(seconds).Ticks(), DateTimeKind::Local);
    // tm counts years from 1900 and months from 0. A leap second may read 60, which FromParts
    // refuses, so 59 is used.
    auto date = DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                    tm.tm_sec > 59 ? 59 : tm.tm_sec, DateTimeKind::Local);
    if (!date) return DateTime(SecondToUtcDate(seconds).Ticks(), DateTimeKind::Local);
    return date->Add(TimeSpan(rest * TimeSpan::TicksPerMillisecond));
}

int64_t DateUtils::ElapsedTime() {
    return engine::BootClock::ElapsedMilliseconds();
}

int64_t DateUtils::DayUtcNowFromMiliseconds() {
    // Starts from BootClock, where UtcDayNow starts from WallClock, so the two results are not
    // interchangeable.
    return DateToUtcSecond(MilisecondToUtcDate(ElapsedTime())) / TotalSecondsPerDay;
}

// ---- conversions ----

DateTime DateUtils::MilisecondToUtcDate(int64_t milliSec) {
    return EpochPlus(milliSec, TimeSpan::TicksPerMillisecond, "MilisecondToUtcDate");
}

DateTime DateUtils::SecondToUtcDate(int64_t second) {
    return EpochPlus(second, TimeSpan::TicksPerSecond, "SecondToUtcDate");
}

DateTime DateUtils::DayToUtcDate(int64_t day) {
    return EpochPlus(day, TimeSpan::TicksPerDay, "DayToUtcDate");
}

DateTime DateUtils::HourToUtcDate(int64_t hours) {
    return EpochPlus(hours, TimeSpan::TicksPerHour, "HourToUtcDate");
}

int64_t DateUtils::DateToUtcSecond(const DateTime& dateTime) {
    // The kind plays no part: a Local date is converted by its own clock reading, with no shift to
    // UTC. Fractions of a second are cut toward zero.
    return (dateTime.Ticks() - kEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateUtils::ParseStringToDate(std::string_view str, std::string_view format) {
    const DateTime today = LocalNow().Date();
    // Failure gives MinValue, which a caller cannot tell from a text that really holds 0001-01-01
    // at midnight.
    return ParseDateExact(str, format, CultureInfo::Current(), today).value_or(DateTime::MinValue());
}

// ---- calendar ----

DateTime DateUtils::StartOfWeek() {
    const DateTime today = LocalNow().Date();
    // On a Wednesday (3) this adds -2 days and gives Monday at 00:00.
    return today.AddDays(1 - static_cast<int>(today.GetDayOfWeek()));
}

DateTime DateUtils::EndOfWeek() {
    const DateTime today = LocalNow().Date();
    // On a Wednesday this adds 4 days and gives Sunday at 00:00, the start of that day and not its
    // end.
    return today.AddDays(7 - static_cast<int>(today.GetDayOfWeek()));
}

int DateUtils::ToIso8601Weeknumber(const DateTime& date) {
    // ISO 8601 gives a week to the year that holds its Thursday, so days around New Year may count
    // in the neighbouring year.
    const DateTime thursday = date.AddDays(3 - DayOffset(date.GetDayOfWeek()));
    // Days 1 to 7 give week 1, day 8 gives week 2 and day 366 gives week 53.
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

int64_t DateUtils::StartOfDay(const DateTime& date) {
    return DateToUtcSecond(date.Date());
}

int64_t DateUtils::EndOfDay(const DateTime& date) {
    // Steps back one tick from the next midnight; for dates after the epoch the cut to whole
    // seconds then gives 23:59:59.
    return DateToUtcSecond(date.Date().AddDays(1).Add(TimeSpan(-1)));
}

double DateUtils::GetSecondTillTomorrow(const DateTime& now) {
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

std::string DateUtils::DateToString(const DateTime& date, bool checkNow, std::string_view customedFormat) {
    std::string_view format = customedFormat.empty() ? std::string_view("MM/dd/yyyy HH:mm") : customedFormat;
    // A date of today is written as "HH:mm" even when a custom format was passed. The parts are
    // compared with local time as they stand, whatever the kind of `date`.
    if (checkNow) {
        const DateTime now = LocalNow();
        if (date.Day() == now.Day() && date.Month() == now.Month() && date.Year() == now.Year())
            format = "HH:mm";
    }
    std::string error;
    if (auto text = FormatDate(date, format, CultureInfo::Current(), &error)) return *text;
    engine::Debug::LogError("DateToString: " + error);
    return {};
}

// ---- span texts ----

std::string DateUtils::ParseTimeSpanToHHMMSS(TimeSpan span) {
    // Takes the total hours rather than the 0 to 23 part, so 1 day and 6 hours show as 30 hours.
    return engine::Format("{0:00}:{1:00}:{2:00}", static_cast<int64_t>(span.TotalHours()), span.Minutes(),
                          span.Seconds());
}

std::string DateUtils::ParseTimeSpanToMMSS(TimeSpan span) {
    return engine::Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

std::string DateUtils::ParseTimeSpanToString(TimeSpan span) {
    if (span.TotalDays() > 1) {
        return engine::Format("{0:00}{2}{1:00}{3}", span.Days(), span.Hours(), DaySymbol, HourSymbol);
    }
    // Exactly one hour does not pass this test; the last return writes it as 60 minutes, since it
    // uses the total.
    if (span.TotalHours() > 1) {
        return engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    }
    return engine::Format("{0:00}:{1:00}", static_cast<int64_t>(span.TotalMinutes()), span.Seconds());
}

std::string DateUtils::ParseTimeSpanToString2(TimeSpan span) {
    // Above one day the hours are dropped too: 2 days and 5 hours show just the 2 days.
    if (span.TotalDays() > 1) return engine::Format("{0}{1}", span.Days(), DaySymbol);
    return ParseTimeSpanToString(span);
}

}  // namespace Orvik
