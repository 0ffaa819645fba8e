// Cell conversion rules of ConfigDataTable::ConvertData, per column type.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "ConfigTestSupport.h"

using namespace configtest;
using Table = Tarnel::ConfigDataTable<Row>;

// One cell text with the value it should become; nullopt means that the conversion must fail.
template <class V>
struct ConvertCase {
    const char* cell;
    std::optional<V> expected;
};

// V has to be named at the call, since it cannot be deduced from nested braces. The brackets in
// the message make spaces and carriage returns around a cell visible.
template <class V>
void CheckAll(std::initializer_list<ConvertCase<V>> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(Table::ConvertData<V>(c.cell), c.expected) << "cell [" << c.cell << "]";
}

TEST(ConfigConvertData, Integers) {
    // Outer spaces, a trailing carriage return and a plus sign are accepted; separators,
    // fractions, hex and empty cells fail.
    CheckAll<int32_t>({{"42", 42},
                       {" -17 ", -17},
                       {"+5\r", 5},
                       {"2147483647", 2147483647},
                       {"-2147483648", INT32_MIN},
                       {"2147483648", std::nullopt},  // out of range fails, never wraps
                       {"1,000", std::nullopt},
                       {"1.0", std::nullopt},
                       {"", std::nullopt},
                       {"0x10", std::nullopt}});
    CheckAll<int64_t>(
        {{"9223372036854775807", INT64_MAX}, {"9223372036854775808", std::nullopt}, {"", std::nullopt}});
}

TEST(ConfigConvertData, Floats) {
    // Commas are dropped here, so "1,000" is 1000 although the same cell fails as an integer. 1e39
    // exceeds the float limit of about 3.4e38, while 1e308 still fits a double.
    CheckAll<float>({{"1,000", 1000.f},
                     {" 2.5 ", 2.5f},
                     {"-1e3", -1000.f},
                     {".5", 0.5f},
                     {"3\r", 3.f},
                     {"1e39", std::nullopt},  // outside the single-precision range
                     {"abc", std::nullopt},
                     {"", std::nullopt}});
    CheckAll<double>({{"1,234.5", 1234.5}, {"1e308", 1e308}, {"", std::nullopt}});
}

TEST(ConfigConvertData, Booleans) {
    // The words are trimmed and match in any case; the digits get neither treatment.
    CheckAll<bool>({{"true", true},
                    {" False ", false},
                    {"TRUE\r", true},
                    {"1", true},
                    {"0", false},
                    {"1\r", std::nullopt},  // "0"/"1" only exactly
                    {" 0", std::nullopt},
                    {"yes", std::nullopt},
                    {"", std::nullopt}});
}

TEST(ConfigConvertData, Enumerations) {
    // Only a truly empty cell gives the default: a single space fails. The Beta literal is split
    // because B, e and a are hex digits and would otherwise extend the escape before them.
    CheckAll<Kind>({{"", Kind::Alpha},  // smallest unsigned value; None (-1) sorts last
                    {"None", Kind::None},
                    {"  nOnE  ", Kind::None},
                    {"gamma\r", Kind::Gamma},
                    {"\xC2\xA0"
                     "Beta\xE3\x80\x80",
                     Kind::Beta},  // Unicode spaces trim too
                    {"Gam ma", std::nullopt},
                    {" ", std::nullopt},
                    {"3", std::nullopt},  // numbers are never members
                    {"-1", std::nullopt}});
}

TEST(ConfigConvertData, StringsAndDates) {
    // Text passes through untouched, with its quotes, spaces and carriage return.
    EXPECT_EQ(Table::ConvertData<std::string>(" a \"b\" \r"), " a \"b\" \r");
    EXPECT_EQ(Table::ConvertData<std::string>(""), "");

    using namespace std::chrono;
    const Tarnel::ConfigDateTime leap =
        local_days{year{2024} / February / 29} + hours{13} + minutes{5} + seconds{9} + milliseconds{7};
    // The layout is fixed: two-digit fields, a comma before the milliseconds, and no trimming. The
    // date must exist, so 29 February passes in 2024 but not in 2023, and hour 24 fails.
    CheckAll<Tarnel::ConfigDateTime>({{"2024-02-29 13:05:09,007", leap},
                                      {"2023-02-29 13:05:09,007", std::nullopt},
                                      {"2024-02-29 24:00:00,000", std::nullopt},
                                      {"2024-02-29 13:05:09.007", std::nullopt},
                                      {"2024-02-29 13:05:09,007\r", std::nullopt},
                                      {" 2024-02-29 13:05:09,007", std::nullopt},
                                      {"2024-2-29 13:05:09,007", std::nullopt}});
    // Formatting gives back the text that was parsed, with the milliseconds padded to three
    // digits.
    EXPECT_EQ(Tarnel::FormatConfigDateTime(leap), "2024-02-29 13:05:09,007");

    // A column type without a cell rule never converts.
    EXPECT_EQ(Table::ConvertData<uint32_t>("1"), std::nullopt);
}
