// Composite formatting: items, alignment, escapes, argument kinds and malformed formats.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Format.h"

namespace {

// The tests also cast 7 to this type, so leave 7 unnamed if more values are added.
enum class Luck : int { Normal = 0, MinorFortune = 1 };
// Format prints the names listed here. A value without an entry prints as its number.
VANTOR_ENUM_NAMES(Luck, {Luck::Normal, "Normal"}, {Luck::MinorFortune, "MinorFortune"});

using engine::Format;

TEST(Format, ItemsApplyTheirFormatAndAlignment) {
    EXPECT_EQ(Format("{0}", 5), "5");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1, 2, 5), "01:02:05");
    EXPECT_EQ(Format("{1:00}{0}", "d", 7), "07d");
    EXPECT_EQ(Format("{0:N0} gold", 1234567), "1,234,567 gold");
    // A custom pattern rounds a half away from zero, so 2.25 gives 2.3. The F1 case below has an
    // exact half too, but standard formats round to even and give 1.2.
    EXPECT_EQ(Format("{0:0.0}", 2.25), "2.3");
    EXPECT_EQ(Format("{0:0.##}", 0.5), "0.5");
    EXPECT_EQ(Format("{0:#,##0}", 9876543.21), "9,876,543");
    EXPECT_EQ(Format("{0:F1}", 1.25f), "1.2");
    EXPECT_EQ(Format("{0:D2}", 3), "03");
    EXPECT_EQ(Format("{0:P0}", 0.5), "50%");
    EXPECT_EQ(Format("[{0,5}]", "ab"), "[   ab]");
    // A negative width pads on the right, a positive one on the left.
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(Format("[{0,6:N1}]", 3.25), "[   3.2]");
    // Spaces are accepted around the width once the index has been read. A space before the index
    // is malformed, as "{ 0}" shows below.
    EXPECT_EQ(Format("[{0 , -4 :00}]", 7), "[07  ]");
    // The width is a minimum, so longer text is never cut.
    EXPECT_EQ(Format("[{0,3}]", "toolong"), "[toolong]");
    EXPECT_EQ(Format("[{0,3}]", "ăâ"), "[ ăâ]");  // alignment counts characters, not bytes
    EXPECT_EQ(Format("{0}{0}", "x"), "xx");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, ArgumentKindsPrintAsThePlatformDoes) {
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}", Luck::MinorFortune), "MinorFortune");
    EXPECT_EQ(Format("{0}", static_cast<Luck>(7)), "7");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    // A float must be shortened as a float. Widened to double first, it would print
    // 0.10000000149011612.
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", 1e20), "1E+20");
    EXPECT_EQ(Format("{0}", 1.5e-5), "1.5E-05");
    EXPECT_EQ(Format("{0}", -0.0), "-0");
    EXPECT_EQ(Format("{0}", std::nan("")), "NaN");
    EXPECT_EQ(Format("{0}", INFINITY), "Infinity");
    EXPECT_EQ(Format("{0}", -12LL), "-12");
    // The value is above the int32 maximum and would turn negative if narrowed to int.
    EXPECT_EQ(Format("{0}", 4000000000u), "4000000000");
    EXPECT_EQ(Format("{0:N2}", "text"), "text");  // text and booleans ignore a format
    EXPECT_EQ(Format("{0:00}", true), "True");
    EXPECT_EQ(engine::ToText(engine::FormatArg(2.5f)), "2.5");
}

TEST(Format, BracesEscapeByDoubling) {
    EXPECT_EQ(Format("{{0}}", 1), "{0}");
    // The first two braces make a literal one, {0} is the item, and the last two make the closing
    // literal.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
}

TEST(Format, MalformedFormatsThrow) {
    // An index past the arguments, such as {1} here, counts as malformed too.
    const char* bad[] = {"{",     "}",     "{0",    "{0:00", "{a}",   "{}",    "{ 0}", "{-1}",     "{0,}",
                         "{0,x}", "{0,-}", "{0:{}", "a}b",   "{0}}x", "{0 x}", "{1}",  "{1000000}"};
    // One argument is passed, so index 0 is valid and the "{0" entries can fail only on their
    // syntax.
    for (const char* f : bad) EXPECT_THROW(Format(f, 1), engine::FormatException) << f;
    EXPECT_THROW(Format("{0}"), engine::FormatException);  // no arguments at all
}

}  // namespace
