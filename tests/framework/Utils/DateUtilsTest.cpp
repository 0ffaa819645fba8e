// DateUtils: clocks, Unix-second conversions, week and day bounds, date texts and span texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "LogCapture.h"
#include "engine/time/Time.h"
#include "framework/Utils/CultureInfo.h"
#include "framework/Utils/DateUtils.h"
#include "framework/Utils/ZunUtils.h"

using Orvik::DateTime;
using Orvik::DateTimeKind;
using Orvik::DateUtils;
using Orvik::TimeSpan;

namespace {

// Drives the date helpers with a fixed clock, a chosen time zone and a known culture, and compares
// their numbers and texts with tables of expected values. The fixture sets the zone and culture
// before each test and puts back the process-wide state afterwards, because clocks, environment
// and culture outlive a single test. A test that depends on the present sets the clock first,
// usually by turning a UTC date into Unix milliseconds, and then calls the helper. Tests that
// expect errors, or expect none, place a log capture around the calls they count.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// A UTC wall-clock reading in Unix milliseconds.
int64_t At(const DateTime& utc, int64_t extraMillis = 0) {
    // The conversion drops fractions of a second, so milliseconds have to be added after the
    // multiplication.
    return DateUtils::DateToUtcSecond(utc) * 1000 + extraMillis;
}

// Fixed clock, chosen time zone, the game's culture; everything restored afterwards.
class DateUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The text is copied before SetZone runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        SetZone("UTC");
        Orvik::ZunUtils::InitSystemCulture();
    }
    void TearDown() override {
        engine::WallClock::SetFake(std::nullopt);
        engine::BootClock::SetFake(std::nullopt);
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library keeps its own parsed copy of the zone; without this call local-time
        // functions could go on using the test's zone.
        tzset();
        Orvik::CultureInfo::SetCurrent(Orvik::CultureInfo::Invariant());
    }
    static void SetZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    static void SetNow(int64_t utcMillis) { engine::WallClock::SetFake(utcMillis); }

  private:
    // Empty when TZ was not set at the start, so TearDown can remove the variable instead of
    // leaving it set to an empty text.
    std::optional<std::string> savedTz_;
};

}  // namespace

// The hour form counts total hours: 1 day 5 h 3 min is 24 + 5 = 29, hence "29:03:00". The minute
// form keeps just the minutes within the hour and gives "03:00". The general text takes days and
// hours for long spans, hours for shorter ones and total minutes up to and including one hour, so
// exactly one hour reads "60:00".
TEST_F(DateUtilsTest, SpanTextsPickTheirFormByTotals) {
    struct Case {
        TimeSpan span;
        const char* hhmmss;
        const char* mmss;
        const char* text;
        // Differs from the text before it in the day form alone: the hours are dropped and the
        // days are not padded, so "01d05h" becomes "1d".
        const char* text2;
    } cases[] = {
        {TimeSpan(1, 5, 3, 0), "29:03:00", "03:00", "01d05h", "1d"},
        {TimeSpan(0, 5, 3, 2), "05:03:02", "03:02", "05:03:02", "05:03:02"},
        {TimeSpan(0, 0, 59, 59), "00:59:59", "59:59", "59:59", "59:59"},
        {TimeSpan::FromHours(1), "01:00:00", "00:00", "60:00", "60:00"},
        {TimeSpan::FromDays(1), "24:00:00", "00:00", "00:00:00", "00:00:00"},
        {TimeSpan(12, 23, 0, 0), "311:00:00", "00:00", "12d23h", "12d"},
        {TimeSpan(3, 10, 0, 0), "82:00:00", "00:00", "03d10h", "3d"},
        {TimeSpan(0, 1, 30, 0), "01:30:00", "30:00", "01:30:00", "01:30:00"},
        {TimeSpan::FromHours(30), "30:00:00", "00:00", "01d06h", "1d"},
        {TimeSpan(0, 1, 5, 30), "01:05:30", "05:30", "01:05:30", "01:05:30"},
        {TimeSpan(0), "00:00:00", "00:00", "00:00", "00:00"},
        {TimeSpan(123, 0, 0, 0), "2952:00:00", "00:00", "123d00h", "123d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateUtils::ParseTimeSpanToHHMMSS(c.span), c.hhmmss);
        EXPECT_EQ(DateUtils::ParseTimeSpanToMMSS(c.span), c.mmss);
        EXPECT_EQ(DateUtils::ParseTimeSpanToString(c.span), c.text);
        EXPECT_EQ(DateUtils::ParseTimeSpanToString2(c.span), c.text2);
    }
}

TEST_F(DateUtilsTest, SpanTextsUseTheSymbols) {
    // The symbols are static and shared with the other tests, so the defaults are put back at the
    // end. The checks in between are EXPECTs, which let the test run on to that point after a
    // failure.
    DateUtils::DaySymbol = "n";
    DateUtils::HourSymbol = "g";
    EXPECT_EQ(DateUtils::ParseTimeSpanToString(TimeSpan(2, 1, 0, 0)), "02n01g");
    EXPECT_EQ(DateUtils::ParseTimeSpanToString2(TimeSpan(2, 1, 0, 0)), "2n");
    DateUtils::DaySymbol = "d";
    DateUtils::HourSymbol = "h";
}

TEST_F(DateUtilsTest, SecondsRoundTripAndConversionsTruncate) {
    // Covers the last second of the first day, the first value past a signed 32-bit range and the
    // last second of year 9999.
    for (int64_t s : {int64_t{0}, int64_t{1}, int64_t{86399}, int64_t{1'000'000'000}, int64_t{2'147'483'648},
                      int64_t{253'402'300'799}}) {
        DateTime d = DateUtils::SecondToUtcDate(s);
        EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateUtils::DateToUtcSecond(d), s);
    }
    EXPECT_EQ(DateUtils::SecondToUtcDate(1'609'459'200), Utc(2021, 1, 1));
    // 1500 ms × 10,000 ticks per millisecond = 15,000,000 ticks, so the half second survives this
    // conversion.
    EXPECT_EQ(DateUtils::MilisecondToUtcDate(1500).Ticks() - DateUtils::Epoch().Ticks(), 15'000'000);
    EXPECT_EQ(DateUtils::DayToUtcDate(1), Utc(1970, 1, 2));
    EXPECT_EQ(DateUtils::HourToUtcDate(25), Utc(1970, 1, 2, 1));
    EXPECT_EQ(DateUtils::DayToUtcDate(-1), Utc(1969, 12, 31));
    EXPECT_EQ(DateUtils::HourToUtcDate(3).Kind(), DateTimeKind::Utc);

    // Toward zero, also before the epoch.
    EXPECT_EQ(DateUtils::DateToUtcSecond(Utc(1969, 12, 31, 23, 59, 59).Add(TimeSpan(5'000'000))), 0);
    EXPECT_EQ(DateUtils::DateToUtcSecond(Utc(1969, 12, 31, 23, 59, 58)), -2);
    // Integer division also truncates toward zero: −1 / 86,400 is day 0, not day −1, while 172,799
    // is one second short of day 2.
    EXPECT_EQ(DateUtils::SecondsToUtcDay(-1), 0);
    EXPECT_EQ(DateUtils::SecondsToUtcDay(172'799), 1);
    EXPECT_EQ(DateUtils::ParseSecondToMinute(119), 1);
    EXPECT_EQ(DateUtils::ParseSecondToHour(7199), 1);
    // The kind is ignored: a local reading counts as if it were UTC.
    EXPECT_EQ(DateUtils::DateToUtcSecond(*DateTime::FromParts(1970, 1, 1, 0, 1, 0, DateTimeKind::Local)), 60);
}

TEST_F(DateUtilsTest, ConversionsOutsideTheDateRangeClampWithAnError) {
    LogCapture log;
    // Multiplied by 10,000,000 ticks a second this would overflow 64 bits, so the result has to
    // settle on the upper bound instead of wrapping.
    EXPECT_EQ(DateUtils::SecondToUtcDate(INT64_MAX).Ticks(), DateTime::MaxTicks);
    // Year 1 begins 719,162 days before the epoch, so 800,000 days back lies before the smallest
    // date.
    EXPECT_EQ(DateUtils::DayToUtcDate(-800'000).Ticks(), 0);
    EXPECT_EQ(DateUtils::MilisecondToUtcDate(INT64_MIN).Ticks(), 0);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(DateUtilsTest, ClockReadsComeFromTheInjectedSource) {
    SetNow(At(Utc(2020, 9, 13, 12, 26, 40), 900));  // 1600000000.9 s
    EXPECT_EQ(DateUtils::UtcSecondNow(), 1'600'000'000);
    EXPECT_EQ(DateUtils::UtcMilisecondNow(), 1'600'000'000'900);
    DateTime now = DateUtils::UTCNow();
    // The extra 900 ms are gone here: UTCNow gives whole seconds, while the millisecond reading
    // above keeps them.
    EXPECT_EQ(now, Utc(2020, 9, 13, 12, 26, 40));
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // 1,600,000,000 / 86,400 = 18,518.5, cut to whole days.
    EXPECT_EQ(DateUtils::UtcDayNow(), 18518);

    // Without a fake the real clock is read; the check needs a machine whose date is past
    // September 2020.
    engine::WallClock::SetFake(std::nullopt);
    const int64_t real = DateUtils::UtcSecondNow();
    EXPECT_GT(real, 1'600'000'000);
}

// The seconds are cut to 32 bits before the division by 86,400. 2,147,483,648 turns into
// −2,147,483,648, and / 86,400 = −24,855.1 truncates to −24,855. 4,294,967,296 is 2^32 and
// vanishes in the cut, so the last case leaves 86,400 seconds, day 1.
TEST_F(DateUtilsTest, UtcDayNowNarrowsTheSecondsTo32Bits) {
    struct Case {
        int64_t seconds;
        int32_t day;
    } cases[] = {{0, 0},
                 {86'399, 0},
                 {86'400, 1},
                 {2'147'483'647, 24'855},   // 2038-01-19 03:14:07
                 {2'147'483'648, -24'855},  // one second later the narrowed value is INT32_MIN
                 {4'294'967'296 + 86'400, 1}};
    for (const auto& c : cases) {
        SetNow(c.seconds * 1000);
        EXPECT_EQ(DateUtils::UtcDayNow(), c.day) << c.seconds;
    }
}

TEST_F(DateUtilsTest, UptimeReadsTheBootClock) {
    // Three days in milliseconds plus 5; the day count drops the remainder.
    engine::BootClock::SetFake(int64_t{3} * 86'400'000 + 5);
    EXPECT_EQ(DateUtils::ElapsedTime(), 3 * 86'400'000 + 5);
    EXPECT_EQ(DateUtils::DayUtcNowFromMiliseconds(), 3);

    engine::BootClock::SetFake(std::nullopt);
    timespec ts{};
    // Read before ElapsedTime, so the helper's later reading of the same kind of clock cannot be
    // smaller. The one-second margin allows for the time between the two reads.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const int64_t before = int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
    const int64_t got = DateUtils::ElapsedTime();
    EXPECT_GE(got, before);
    EXPECT_LT(got - before, 1000);
}

TEST_F(DateUtilsTest, WeekBoundsFollowTheLocalDay) {
    struct Case {
        // A POSIX zone text counts hours west of Greenwich as positive, so "ICT-7" means UTC+7.
        const char* zone;
        DateTime nowUtc;
        DateTime start, end;  // local dates
    } cases[] = {
        // Sunday: the following Monday and the Sunday a week later.
        {"UTC", Utc(2021, 1, 3, 10), Utc(2021, 1, 4), Utc(2021, 1, 10)},
        // Wednesday: the Monday before and the Sunday after.
        {"UTC", Utc(2021, 1, 6, 23, 59), Utc(2021, 1, 4), Utc(2021, 1, 10)},
        // Saturday 20:00 UTC is already Sunday 03:00 at UTC+7.
        {"ICT-7", Utc(2021, 1, 2, 20), Utc(2021, 1, 4), Utc(2021, 1, 10)},
        {"UTC", Utc(2021, 1, 2, 20), Utc(2020, 12, 28), Utc(2021, 1, 3)},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        SetNow(At(c.nowUtc));
        // Both bounds read the clock and the zone themselves, so the two must be set before this
        // line.
        DateTime start = DateUtils::StartOfWeek(), end = DateUtils::EndOfWeek();
        // The expected dates were built with the UTC kind and the results are local, so the ticks
        // are compared and the kind gets its own check.
        EXPECT_EQ(start.Ticks(), c.start.Ticks()) << c.zone << " " << c.nowUtc.Day();
        EXPECT_EQ(end.Ticks(), c.end.Ticks()) << c.zone << " " << c.nowUtc.Day();
        EXPECT_EQ(start.Kind(), DateTimeKind::Local);
    }
}

TEST_F(DateUtilsTest, CalendarNumbers) {
    // An ISO week belongs to the year that holds its Thursday. Sunday 3 January 2021 closes the
    // week of Thursday 31 December 2020, week 53; Monday 30 December 2019 opens the week of
    // Thursday 2 January 2020, week 1.
    struct Iso {
        DateTime date;
        int week;
    } iso[] = {{Utc(2021, 1, 3), 53},  {Utc(2021, 1, 4), 1},   {Utc(2020, 12, 31), 53},
               {Utc(2019, 12, 30), 1}, {Utc(2024, 12, 30), 1}, {Utc(2021, 6, 15, 23, 59), 24}};
    for (const auto& c : iso) EXPECT_EQ(DateUtils::ToIso8601Weeknumber(c.date), c.week) << c.date.Day();

    using Orvik::DayOfWeek;
    // Days counted from Monday, so Sunday comes last with 6.
    EXPECT_EQ(DateUtils::DayOffset(DayOfWeek::Monday), 0);
    EXPECT_EQ(DateUtils::DayOffset(DayOfWeek::Saturday), 5);
    EXPECT_EQ(DateUtils::DayOffset(DayOfWeek::Sunday), 6);

    for (DateTime d : {Utc(2021, 1, 3, 15, 30), Utc(1970, 1, 1), Utc(2024, 2, 29, 23, 59, 59)}) {
        EXPECT_EQ(DateUtils::StartOfDay(d), DateUtils::DateToUtcSecond(d.Date()));
        // The end of a day is its last whole second, not the next midnight: 86,400 − 1.
        EXPECT_EQ(DateUtils::EndOfDay(d) - DateUtils::StartOfDay(d), 86'399);
    }
    EXPECT_EQ(DateUtils::StartOfDay(Utc(2021, 1, 3, 15, 30)), 1'609'632'000);

    // 5,000,000 ticks are half a second, and the result keeps the fraction. A date exactly at
    // midnight has the full 86,400 seconds ahead, not 0.
    EXPECT_DOUBLE_EQ(DateUtils::GetSecondTillTomorrow(Utc(2021, 1, 3, 23, 59, 59).Add(TimeSpan(5'000'000))),
                     0.5);
    EXPECT_DOUBLE_EQ(DateUtils::GetSecondTillTomorrow(Utc(2021, 1, 3)), 86'400.0);
    EXPECT_DOUBLE_EQ(DateUtils::GetSecondTillTomorrow(Utc(2021, 1, 3, 18)), 21'600.0);
}

TEST_F(DateUtilsTest, DateToStringShortensTodayOnlyWhenAsked) {
    SetNow(At(Utc(2021, 1, 3, 15, 30)));
    struct Case {
        DateTime date;
        // When set, a date on the current day is written as hours and minutes and the given format
        // is passed over. The year counts as well: 3 January 2020 is not today on 3 January 2021.
        // An empty format stands for "MM/dd/yyyy HH:mm".
        bool checkNow;
        const char* format;
        const char* want;
    } cases[] = {
        {Utc(2021, 1, 3, 8, 5), true, "", "08:05"},
        {Utc(2021, 1, 2, 8, 5), true, "", "01/02/2021 08:05"},
        {Utc(2021, 1, 3, 8, 5), false, "", "01/03/2021 08:05"},
        {Utc(2020, 1, 3, 8, 5), true, "", "01/03/2020 08:05"},
        {Utc(2021, 1, 2, 8, 5), true, "yyyy-MM-dd", "2021-01-02"},
        {Utc(2021, 1, 3, 8, 5), true, "yyyy-MM-dd", "08:05"},
        {Utc(2021, 1, 2, 8, 5), false, "d", "01/02/2021"},
        {Utc(2021, 1, 2, 8, 5), false, "D", "01/02/2021 08:05:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtils::DateToString(c.date, c.checkNow, c.format), c.want) << c.want;
    EXPECT_EQ(DateUtils::DateToString(Utc(2021, 1, 2, 8, 5)), "01/02/2021 08:05");

    // "Today" is the local day: at UTC+7 it is already 4 January.
    SetZone("ICT-7");
    // 20:00 UTC + 7 h = 03:00 on the 4th, so the date on the 4th gets the short form and the one
    // on the 3rd the full form.
    SetNow(At(Utc(2021, 1, 3, 20)));
    EXPECT_EQ(DateUtils::DateToString(Utc(2021, 1, 4, 1, 2), true), "01:02");
    EXPECT_EQ(DateUtils::DateToString(Utc(2021, 1, 3, 1, 2), true), "01/03/2021 01:02");

    // Starts here so that the count covers the bad format alone: an unclosed quote gives an empty
    // text and one logged error.
    LogCapture log;
    EXPECT_EQ(DateUtils::DateToString(Utc(2021, 1, 2), false, "'open"), "");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DateUtilsTest, ParseStringToDateReadsExactlyOrGivesTheSmallestDate) {
    // The clock matters because the parts a format leaves out are filled in. A time alone takes
    // the whole current date, so "14:05" lands on 9 July 2021. A day alone takes the current year
    // but January, and a year alone gives 1 January.
    SetNow(At(Utc(2021, 7, 9, 10)));
    struct Case {
        const char* text;
        // Doubled letters demand two digits, while single ones take one or two. Spaces and
        // separators must match exactly, and a part named twice must agree with itself, so "03 04"
        // fails for "dd dd". Two-digit years split between centuries: 21 gives 2021, 99 gives
        // 1999. With "hh", 13 passes beside PM but not beside AM.
        const char* format;
        std::optional<DateTime> want;  // none: the smallest date
    } cases[] = {
        {"01/03/2021 14:05", "MM/dd/yyyy HH:mm", Utc(2021, 1, 3, 14, 5)},
        {"1/3/2021 14:05", "MM/dd/yyyy HH:mm", std::nullopt},
        {"1/3/2021", "M/d/yyyy", Utc(2021, 1, 3)},
        {"12/31/2021", "M/d/yyyy", Utc(2021, 12, 31)},
        {"13/01/2021 00:00", "MM/dd/yyyy HH:mm", std::nullopt},
        {"02/29/2021 00:00", "MM/dd/yyyy HH:mm", std::nullopt},
        {"02/29/2020 00:00", "MM/dd/yyyy HH:mm", Utc(2020, 2, 29)},
        {"01/03/2021 14:05 ", "MM/dd/yyyy HH:mm", std::nullopt},
        {" 01/03/2021 14:05", "MM/dd/yyyy HH:mm", std::nullopt},
        {"01/03/2021 24:00", "MM/dd/yyyy HH:mm", std::nullopt},
        {"01/03/2021 02:05 PM", "MM/dd/yyyy hh:mm tt", Utc(2021, 1, 3, 14, 5)},
        {"01/03/2021 12:05 am", "MM/dd/yyyy hh:mm tt", Utc(2021, 1, 3, 0, 5)},
        {"01/03/2021 13:05 PM", "MM/dd/yyyy hh:mm tt", Utc(2021, 1, 3, 13, 5)},
        {"01/03/2021 13:05 AM", "MM/dd/yyyy hh:mm tt", std::nullopt},
        {"21-01-03", "yy-MM-dd", Utc(2021, 1, 3)},
        {"99-01-03", "yy-MM-dd", Utc(1999, 1, 3)},
        {"2021", "yyyy", Utc(2021, 1, 1)},
        {"21", "yyyy", std::nullopt},
        {"14:05", "HH:mm", Utc(2021, 7, 9, 14, 5)},
        {"03", "dd", Utc(2021, 1, 3)},
        {"03 04", "dd dd", std::nullopt},
        {"03 03", "dd dd", Utc(2021, 1, 3)},
        {"at 2021", "'at' yyyy", Utc(2021, 1, 1)},
        {"T2021", "\\Tyyyy", Utc(2021, 1, 1)},
        {"2021-01-03T14:05:09", "yyyy-MM-ddTHH:mm:ss", Utc(2021, 1, 3, 14, 5, 9)},
        {"01/03/2021", "d", Utc(2021, 1, 3)},
        {"", "MM/dd/yyyy", std::nullopt},
        {"0000", "yyyy", std::nullopt},
        {"01/03/2021", "MMM", std::nullopt},
        {"01/03/2021", "", std::nullopt},
        {"01.03.2021", "MM/dd/yyyy", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " | " + c.format);
        LogCapture log;
        DateTime got = DateUtils::ParseStringToDate(c.text, c.format);
        // A failed parse returns tick 0, the same value as the smallest date, so a caller cannot
        // tell the two apart by the result.
        EXPECT_EQ(got.Ticks(), c.want ? c.want->Ticks() : 0);
        if (c.want) {
            EXPECT_EQ(got.Kind(), DateTimeKind::Unspecified);
        }
        // Failure is silent: bad texts and bad formats leave no error in the log either.
        EXPECT_TRUE(log.Errors().empty());
    }
}
