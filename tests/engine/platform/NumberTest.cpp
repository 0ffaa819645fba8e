// Number parsing, half-to-even rounding and numeric format strings against the platform's en-US results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Number.h"

namespace {

using engine::FormatNumber;

TEST(ParseInt, AcceptsWhiteSpaceAndSignRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // The limits of int32 parse and one step beyond them does not. The twenty-digit entry is too
    // large even for 64 bits, so overflow must be caught while digits are read, not by narrowing
    // afterwards. Thousands separators are refused here, although ParseDouble takes them.
    const Case cases[] = {
        {"42", 42},
        {"  -17\t", -17},
        {"+8", 8},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ParseInt32(c.text), c.expected) << '"' << c.text << '"';

    // The magnitude of the minimum is one more than the int64 maximum, so reading the digits as a
    // positive int64 and negating them would overflow.
    EXPECT_EQ(engine::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(engine::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(engine::ParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(engine::ParseUInt32("4294967296"), std::nullopt);
    EXPECT_EQ(engine::ParseUInt32("-1"), std::nullopt);
    // A minus sign is refused only when the value would be negative, so "-0" parses while "-1"
    // does not.
    EXPECT_EQ(engine::ParseUInt32("-0"), 0u);
}

TEST(ParseDouble, DecimalFormsWithThousandsAndExponent) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Commas may group digits but need a digit on both sides, so ",5", "5," and "1,.5" fail. A
    // point needs a digit on one side only. Too small a value becomes 0, as with 1e-400, while too
    // large a value is refused, as with 1e400. The words NaN and Infinity are not numbers here,
    // although FormatShortest prints them.
    const Case cases[] = {
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {".5", 0.5},
        {"5.", 5},
        {" 7 ", 7},
        {"+3", 3},
        {"1,000.5", 1000.5},
        {"1,234,567", 1234567},
        {"0.1", 0.1},
        {"1e-400", 0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {",5", std::nullopt},
        {"5,", std::nullopt},
        {"1,.5", std::nullopt},
        {"1e400", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ParseDouble(c.text), c.expected) << '"' << c.text << '"';

    // Zero and negative zero compare equal, so the table above could not tell them apart. The sign
    // bit is checked instead.
    auto negZero = engine::ParseDouble("-0");
    ASSERT_TRUE(negZero);
    EXPECT_TRUE(std::signbit(*negZero));
}

// The last case lies just below the midpoint between the floats 1.0000001 and 1.0000002. Parsing
// to double first would land exactly on that midpoint, and the second rounding would then go to
// the even neighbour, 1.0000002. Reading straight to float gives 1.0000001.
TEST(ParseFloat, RoundsOnceToSinglePrecision) {
    EXPECT_EQ(engine::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(engine::ParseFloat("-1,000.25"), -1000.25f);
    EXPECT_EQ(engine::ParseFloat("1e39"), std::nullopt);  // past the largest float
    EXPECT_EQ(engine::ParseFloat("nan"), std::nullopt);
    // Nearest float to the decimal, not the float nearest to its double (which differs here).
    EXPECT_EQ(engine::ParseFloat("1.00000017881393432617187499"), 1.0000001f);
}

// An empty optional means the text was refused, which is different from a parsed false. Only the
// two words count, so "1" and "yes" are refused.
TEST(ParseBool, IgnoresCaseAndWhiteSpace) {
    EXPECT_EQ(engine::ParseBool("true"), true);
    EXPECT_EQ(engine::ParseBool("  False "), false);
    EXPECT_EQ(engine::ParseBool("TRUE"), true);
    EXPECT_EQ(engine::ParseBool("1"), std::nullopt);
    EXPECT_EQ(engine::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(engine::ParseBool(""), std::nullopt);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // The entries next to 2.5 differ from it by the smallest step a double can take, so a rounding
    // that adds a tolerance would fail on them.
    const double cases[][2] = {{2.5, 2},
                               {3.5, 4},
                               {-2.5, -2},
                               {-3.5, -4},
                               {0.5, 0},
                               {1.5, 2},
                               {2.4999999999999996, 2},
                               {2.5000000000000004, 3},
                               {-0.4, -0.0},
                               {1e300, 1e300}};
    for (const auto& c : cases) EXPECT_EQ(engine::RoundHalfEven(c[0]), c[1]) << c[0];
    // The table compares with ==, which takes 0 and -0 as equal, so the kept sign needs its own
    // check.
    EXPECT_TRUE(std::signbit(engine::RoundHalfEven(-0.5)));
    // NaN never equals itself and cannot be a table entry.
    EXPECT_TRUE(std::isnan(engine::RoundHalfEven(std::nan(""))));

    // 8388607.5 is the largest float that still has a half. Its neighbours are 8388607 and
    // 8388608, and the even one wins.
    const float floats[][2] = {{2.5f, 2},  {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {8388607.5f, 8388608},
                               {-8.5f, -8}};
    for (const auto& c : floats) EXPECT_EQ(engine::RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(RoundHalfEven, DigitsDecideOnTheBinaryValue) {
    // The decision uses the stored binary value, not the decimal that was typed. 0.375 is stored
    // exactly, so it is a true half and goes to 0.38, while 2.675 is stored slightly low and goes
    // to 2.67. The last two entries have no digits to lose at the requested place and must come
    // back unchanged.
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.675, 2, 2.67},  // stored as 2.67499999...
        {1.005, 2, 1.0},   // stored as 1.00499999...
        {0.125, 2, 0.12},  // an exact half: to even
        {0.375, 2, 0.38}, {-0.125, 2, -0.12},           {1.23456, 3, 1.235},
        {2.5, 0, 2},      {12345.6789, 15, 12345.6789}, {1e17, 2, 1e17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::RoundHalfEven(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

// Shared by the standard and custom tables below, which expect different results for the same
// value: 2.5 gives "2" with N0 and "3" with "0".
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(FormatNumber, DoubleStandardFormats) {
    // Percent multiplies before it rounds: 0.125 becomes 12.5, an exact half, and prints as 12%. A
    // negative value that rounds to zero keeps its sign, so -0.04 with F1 gives -0.0. G turns to
    // an exponent when the number needs more whole digits than its precision: 1234.5678 has four,
    // so G3 gives 1.23E+03 and G6 gives 1234.57. Small values turn between 0.0001 and 0.00001.
    const DoubleCase cases[] = {
        // Fixed and number: the exact binary value, an exact half to even.
        {1234.5678, "N2", "1,234.57"},
        {1234.5, "N0", "1,234"},
        {2.5, "N0", "2"},
        {3.5, "N0", "4"},
        {0.5, "F0", "0"},
        {1.5, "F0", "2"},
        {2.675, "F2", "2.67"},
        {0.125, "F2", "0.12"},
        {0.0046, "F2", "0.00"},
        {-0.04, "F1", "-0.0"},
        {-1234567.891, "N", "-1,234,567.89"},
        {1e20, "F2", "100000000000000000000.00"},
        {999.996, "N2", "1,000.00"},
        {0, "N2", "0.00"},
        // Percent, scientific, general, round trip.
        {0.5, "P0", "50%"},
        {0.125, "P0", "12%"},
        {0.12345, "P1", "12.3%"},
        {-0.5, "P", "-50.00%"},
        {1234.5678, "P0", "123,457%"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {0.000123, "E1", "1.2E-004"},
        {0, "E2", "0.00E+000"},
        {1234.5678, "G3", "1.23E+03"},
        {1234.5678, "G6", "1234.57"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {0.00001, "g", "1e-05"},
        {0.1, "R", "0.1"},
        // The general form (no format) of whole numbers and those next to them.
        {1, "", "1"},
        {13, "", "13"},
        {19.5, "", "19.5"},
        {0.999, "", "0.999"},
        {120000, "", "120000"},
        {999999999999999, "", "999999999999999"},
        {999999999999999.9, "", "999999999999999.9"},
        {1e15, "", "1000000000000000"},
        {1e17, "", "1E+17"},
        {-13, "", "-13"},
        {0, "", "0"},
        {1.5, "C", "$1.50"},
        {-1234.5, "C0", "-$1,234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(FormatNumber, DoubleCustomFormats) {
    // Rounding to fifteen digits first turns 1.005, stored slightly low, back into an exact half,
    // so "0.##" gives 1.01 where RoundHalfEven gives 1.0. Commas at the end of the whole-number
    // part each divide by a thousand: 1500000 with "0,,.0" gives 1.5, but commas after the point
    // do nothing. A quoted percent sign is plain text and does not multiply. An empty negative
    // section falls back to the first one with a minus sign. NaN and infinity ignore the pattern.
    const DoubleCase cases[] = {
        // Fifteen significant digits first, then half away from zero.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {2.25, "0.0", "2.3"},
        {1.005, "0.##", "1.01"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {0.4, "#", ""},
        {0.4, "0", "0"},
        {-0.4, "0", "-0"},
        {5, "00", "05"},
        {123.4, "00", "123"},
        {-5, "00", "-05"},
        {7, "000.00", "007.00"},
        {1234567.891, "#,##0", "1,234,568"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0, "#,##0", "0"},
        {-1234, "#,##0", "-1,234"},
        {123, "#,##0", "123"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "0,,", "1"},
        {1500000, "0,,.0", "1.5"},
        {1500000, "0.0,,", "1500000.0"},
        {0.256, "0%", "26%"},
        {0.256, "0.0 '%'", "0.3 %"},
        {12, "'Lv.'0", "Lv.12"},
        {12, "\"x\"00", "x12"},
        {12, "\\#0", "#12"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        {1234.5, "0.0E-0", "1.2E3"},
        // Sections: positive; negative (no sign of its own); zero, also for what rounds to zero.
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);'zero'", "zero"},
        {0.001, "0.0;(0.0);'zero'", "zero"},
        {-5, "0;;'zero'", "-5"},
        {-5, "'+'0;'-'0", "-5"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0", "NaN"},
        {-INFINITY, "N2", "-Infinity"},
    };
    // The format is part of the failure message because the same value appears with several
    // patterns.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(FormatNumber, ShortestRoundTrip) {
    // The shortest digits that read back to the same double are expected: 0.1 needs one, while 0.1
    // + 0.2 needs seventeen because it is a different double from 0.3. Large values stay in plain
    // digits through 1e16 and have an exponent at 1e17. Exponents have at least two digits. The
    // table also holds the smallest and largest positive doubles.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "1E+20"},
        {1.5e-5, "1.5E-05"},
        {-0.0, "-0"},
        {0, "0"},
        {-60, "-60"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {123456.789, "123456.789"},
        {0.0001, "0.0001"},
        {5e-324, "5E-324"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FormatShortest(c.value), c.expected) << c.expected;

    // Floats switch to an exponent earlier than doubles: 16777216 is still written out, while 1e9
    // is not. A third needs just eight digits to read back as the same float.
    const struct {
        float value;
        const char* expected;
    } floats[] = {{0.1f, "0.1"},
                  {1.0f / 3, "0.33333334"},
                  {16777216.0f, "16777216"},
                  {1e9f, "1E+09"},
                  {1e-5f, "1E-05"},
                  {-0.0f, "-0"},
                  {3.4028235e38f, "3.4028235E+38"}};
    for (const auto& c : floats) EXPECT_EQ(engine::FormatShortest(c.value), c.expected) << c.expected;
}

// A custom pattern takes seven significant digits from a float and fifteen from a double, and
// fills the remaining places with zeros. A float widened to double before the call would therefore
// print different digits.
TEST(FormatNumber, SinglePrecisionKeepsItsOwnDigits) {
    EXPECT_EQ(FormatNumber(1.0f / 3, "0.0000000000"), "0.3333333000");  // seven significant digits
    EXPECT_EQ(FormatNumber(1.0 / 3, "0.0000000000"), "0.3333333333");
    EXPECT_EQ(FormatNumber(0.1f, "F10"), "0.1000000015");  // standard formats show the exact value
    EXPECT_EQ(FormatNumber(2.5f, "0"), "3");
}

TEST(FormatNumber, IntegerFormats) {
    // D pads the digits and does not count the sign, so -5 with D3 gives -005. X prints the 64-bit
    // two's complement, which is why -1 becomes sixteen F digits. The minimum with N0 has a
    // magnitude that int64 cannot hold, so the code may not simply negate it. Sections and scaling
    // commas work as they do for doubles: 1500 with "0,.0" gives 1.5.
    const struct {
        int64_t value;
        const char* format;
        const char* expected;
    } cases[] = {
        {5, "00", "05"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {0, "00", "00"},
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {-1234, "F1", "-1234.0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {1, "P0", "100%"},
        {12345, "E2", "1.23E+004"},
        {12355, "E2", "1.24E+004"},
        {12345, "G2", "1.2E+04"},
        {12345, "", "12345"},
        {12345, "G", "12345"},
        {1234567, "#,##0", "1,234,567"},
        {1500, "0,.0", "1.5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);-", "-"},
        {-2, "#,#", "-2"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {42, "Q", "42"},  // unknown formats print the general form
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(FormatNumber(7, "00"), "07");  // plain int arguments pick the integer form
}

}  // namespace
