// DateTime: calendar parts of ticks and the custom format writer.
#include <gtest/gtest.h>

#include "framework/Utils/DateTime.h"

using Orvik::CultureInfo;
using Orvik::DateTime;
using Orvik::DateTimeKind;
using Orvik::DayOfWeek;
using Orvik::FormatDate;

// Builds dates from calendar parts and reads the parts back, then writes dates as text through
// custom format strings. Both tests walk tables of cases. Results that can fail come back as
// optionals, and the loops assert them before reading the value, so a failed case ends its test
// instead of reading an empty result. The formatting test works on its own copy of a culture and
// changes its patterns and separators between groups of checks.
TEST(DateTime, PartsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
        DayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, DayOfWeek::Monday, 1},          {1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 0, 0, DayOfWeek::Tuesday, 60},   {2021, 1, 3, 23, 59, 59, DayOfWeek::Sunday, 3},
        {2020, 12, 31, 1, 2, 3, DayOfWeek::Thursday, 366}, {1900, 3, 1, 0, 0, 0, DayOfWeek::Thursday, 60},
        {9999, 12, 31, 23, 59, 59, DayOfWeek::Friday, 365}};
    for (const auto& c : cases) {
        auto date = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
        ASSERT_TRUE(date) << c.y;
        EXPECT_EQ(date->Year(), c.y);
        EXPECT_EQ(date->Month(), c.mo);
        EXPECT_EQ(date->Day(), c.d);
        EXPECT_EQ(date->Hour(), c.h);
        EXPECT_EQ(date->Minute(), c.mi);
        EXPECT_EQ(date->Second(), c.s);
        EXPECT_EQ(date->GetDayOfWeek(), c.dow) << c.y;
        EXPECT_EQ(date->DayOfYear(), c.dayOfYear) << c.y;
    }
    // Ticks are 100 ns steps from 1 January of year 1: 719,162 days × 864,000,000,000 ticks a day
    // gives this number.
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->Ticks(), 621'355'968'000'000'000);
    // 1900 divides by 100 but not by 400, so it has no 29 February. An impossible part gives an
    // empty result; nothing rolls over into the next month or day.
    for (auto bad :
         {DateTime::FromParts(1900, 2, 29), DateTime::FromParts(2021, 4, 31), DateTime::FromParts(0, 1, 1),
          DateTime::FromParts(2021, 1, 1, 24), DateTime::FromParts(10000, 1, 1)}) {
        EXPECT_FALSE(bad);
    }
    // One tick before the smallest date: TryAdd reports it with an empty result, while Add clamps
    // to tick 0.
    EXPECT_FALSE(DateTime().TryAdd(Orvik::TimeSpan(-1)));
    EXPECT_EQ(DateTime().Add(Orvik::TimeSpan(-1)).Ticks(), 0);
}

TEST(DateTime, CustomFormats) {
    CultureInfo culture = CultureInfo::EnUS();
    // The one-letter formats "D" and "d" expand to these two patterns, and the time part here is
    // what tells their results apart below.
    culture.LongDatePattern = "MM/dd/yyyy HH:mm:ss";
    culture.ShortDatePattern = "MM/dd/yyyy";
    const DateTime afternoon = *DateTime::FromParts(2021, 1, 3, 14, 5, 9);
    const DateTime midnight = *DateTime::FromParts(5, 11, 23, 0, 7, 0);
    const DateTime noon = *DateTime::FromParts(2021, 10, 30, 12, 0, 0);
    struct Case {
        const DateTime& date;
        const char* format;
        const char* want;
    } cases[] = {
        {afternoon, "yyyy yy y MM M dd d", "2021 21 21 01 1 03 3"},
        {afternoon, "HH H hh h mm m ss s tt t", "14 14 02 2 05 5 09 9 PM P"},
        {midnight, "yyyy yy y yyyyy HH hh h tt", "0005 05 5 00005 00 12 12 AM"},
        {noon, "hh:mm tt", "12:00 PM"},
        {afternoon, "'at' HH \"o'clock\"", "at 14 o'clock"},
        {afternoon, "\\H\\h H", "Hh 14"},
        {afternoon, "%d", "3"},
        {afternoon, "%H", "14"},
        {afternoon, "d", "01/03/2021"},
        {afternoon, "D", "01/03/2021 14:05:09"},
        {afternoon, "yyyy-MM-ddTHH:mm", "2021-01-03T14:05"},
        {afternoon, "'a\\'b'", "a'b"},
    };
    for (const auto& c : cases) {
        auto got = FormatDate(c.date, c.format, culture);
        ASSERT_TRUE(got) << c.format;
        EXPECT_EQ(*got, c.want) << c.format;
    }

    // An unquoted "/" or ":" in a format stands for the culture's separator, so the same pattern
    // now writes other characters.
    culture.DateSeparator = "-";
    culture.TimeSeparator = ".";
    EXPECT_EQ(FormatDate(afternoon, "MM/dd HH:mm", culture), "01-03 14.05");

    // Unclosed quotes, a trailing backslash, a lone "%" and specifiers the writer does not take
    // must give both an empty result and an error text.
    for (const char* bad : {"", "'open", "HH\\", "%", "MMM", "dddd", "x", "ff", "zz"}) {
        std::string error;
        EXPECT_FALSE(FormatDate(afternoon, bad, culture, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
