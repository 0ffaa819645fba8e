// ZunUtils: random picks, shuffles, exchange sort, parsers, colours, texts, identifiers, culture, asserts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "LogCapture.h"
#include "engine/platform/Random.h"
#include "framework/Utils/CultureInfo.h"
#include "framework/Utils/ZunUtils.h"

using Orvik::ZunUtils;

namespace {

// Expected draws for one text. The upper number in a text is exclusive, so "5-10" has hi 9. Error
// rows hold 0 in both bounds because a text that cannot be read yields 0.
struct RangeTextCase {
    const char* text;
    const char* split;  // nullptr: the one-argument form
    int lo, hi;         // every draw within [lo, hi]
    bool error;
};

int Draw(const RangeTextCase& c) {
    return c.split ? ZunUtils::GetRandomFormDistance(c.text, c.split)
                   : ZunUtils::GetRandomFormDistance(c.text);
}

}  // namespace

TEST(ZunUtilsRandom, RangeTextDrawsBelowTheUpperBoundAndReportsBadTexts) {
    // An inverted or equal range yields its first number: "10-5" gives 10 and "3~3" gives 3. A
    // leading minus is not a sign: "-5-3" draws just 5, as the pieces 5 and 3 form an inverted
    // range, whereas -5 to 3 would also draw negative values. Blanks around the numbers are
    // accepted.
    const RangeTextCase cases[] = {
        {"5-10", nullptr, 5, 9, false}, {"10-5", nullptr, 10, 10, false}, {"7", nullptr, 0, 0, true},
        {"-5-3", nullptr, 5, 5, false}, {"a-3", nullptr, 0, 0, true},     {" 5 - 6 ", nullptr, 5, 5, false},
        {"2,;4", ",;", 2, 3, false},    {"", nullptr, 0, 0, true},        {"3~3", "~", 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fixed seed makes the 200 draws the same on each run. That many draws over at most five
        // values is ample to hit both ends of the range, which the exact checks on lo and hi
        // depend on.
        ZunUtils::Rand().seed(11);
        LogCapture log;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(Draw(c));
        // The set is ordered, so its first and last elements are the smallest and largest draw.
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi);
        auto errors = log.Errors();
        if (c.error) {
            // One error line per call, hence 200. The assert stops the test before errors[0] could
            // be read from an empty list.
            ASSERT_EQ(errors.size(), 200u);
            // A reverse search starting at position 0 can match just there, which makes this a
            // prefix test.
            EXPECT_EQ(errors[0].rfind("GetRandomFormDistance Error:", 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST(ZunUtilsRandom, IntegerBoundsAndDegenerateRanges) {
    // With no room between the bounds the first argument comes back, both when they are equal and
    // when they are inverted.
    EXPECT_EQ(ZunUtils::GetRandomFormDistance(3, 3), 3);
    EXPECT_EQ(ZunUtils::GetRandomFormDistance(8, 2), 8);
    // The upper bound is exclusive, so a width of one leaves a single possible result: 0 below 1,
    // and 4 from 4 to 5.
    EXPECT_EQ(ZunUtils::RandomInt(1), 0);
    EXPECT_EQ(ZunUtils::RandomInt(4, 5), 4);
    {
        LogCapture log;
        // An empty range is accepted quietly, while a negative count or an inverted range still
        // returns the lower bound but logs one error each. The quiet calls come first so that the
        // log can be checked as empty before the other two add their lines.
        EXPECT_EQ(ZunUtils::RandomInt(0), 0);
        EXPECT_EQ(ZunUtils::RandomInt(7, 7), 7);
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(ZunUtils::RandomInt(-3), 0);
        EXPECT_EQ(ZunUtils::RandomInt(9, 2), 9);
        EXPECT_EQ(log.Errors().size(), 2u);
    }
    std::set<int> seen;
    // Negative lower bounds work too: from -2 up to but excluding 3 there are five values, and the
    // exact set comparison fails if 3 turns up or one of the five is missing.
    for (int i = 0; i < 500; ++i) seen.insert(ZunUtils::RandomInt(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(ZunUtilsRandom, SharedSourceIsReproducibleFromItsSeed) {
    // Draws from the shared source without seeding it, so the two runs can match only through the
    // seeding done before each call. Twenty draws below 1000 make a match by chance negligible.
    auto run = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(ZunUtils::RandomInt(1000));
        return v;
    };
    ZunUtils::Rand().seed(5);
    auto a = run();
    ZunUtils::Rand().seed(5);
    EXPECT_EQ(run(), a);
}

TEST(ZunUtilsRandom, IsEqualFloatUsesAStrictBound) {
    struct Case {
        float a, b, diff;
        // A difference equal to the tolerance counts as unequal. -1 and 1 differ by exactly 2,
        // which fails against 2 and passes against 2.5; these values are exact in float, so
        // rounding does not blur the boundary. With a tolerance of 0 even identical numbers are
        // unequal, since 0 < 0 is false.
        bool equal;
    } cases[] = {{1.f, 1.005f, 0.01f, true},
                 {1.f, 1.02f, 0.01f, false},
                 {-1.f, 1.f, 2.f, false},
                 {-1.f, 1.f, 2.5f, true},
                 {3.f, 3.f, 0.f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZunUtils::IsEqualFloat(c.a, c.b, c.diff), c.equal) << c.a << " " << c.b;
    // Without a third argument the tolerance lies between about 0.009 and 0.02, as these two calls
    // bracket it.
    EXPECT_TRUE(ZunUtils::IsEqualFloat(2.f, 2.009f));
    EXPECT_FALSE(ZunUtils::IsEqualFloat(2.f, 2.02f));
}

TEST(ZunUtilsOrder, ShufflesReachEveryPermutation) {
    // A walk that never leaves an item in place (j < i) would reach only 2 of the 6 orders.
    std::set<std::vector<int>> viaShared, viaEngine;
    // A new seed per round gives varied but repeatable orders. 400 rounds over 6 orders leave
    // practically no chance that a fair shuffle misses one. Each generator is seeded right before
    // the shuffle that draws from it.
    for (uint32_t seed = 0; seed < 400; ++seed) {
        std::vector<int> v{1, 2, 3};
        ZunUtils::Rand().seed(seed);
        ZunUtils::ShuffleList(v);
        viaShared.insert(v);
        std::vector<int> w{1, 2, 3};
        engine::Random::InitState(seed);
        ZunUtils::Shuffle(w);
        viaEngine.insert(w);
    }
    EXPECT_EQ(viaShared.size(), 6u);
    EXPECT_EQ(viaEngine.size(), 6u);

    // Two items show most plainly that an item may stay in place: a walk that always moves the
    // last item would produce {2, 1} for each seed and leave this set with one entry.
    std::set<std::vector<int>> pairs;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        std::vector<int> v{1, 2};
        ZunUtils::Rand().seed(seed);
        ZunUtils::ShuffleList(v);
        pairs.insert(v);
    }
    EXPECT_EQ(pairs.size(), 2u);
}

TEST(ZunUtilsOrder, ShufflesKeepTheItemsAndUseTheirOwnSources) {
    // Sizes zero and one have nothing to swap. A loop bound computed as an unsigned size minus one
    // would wrap around for the empty list.
    std::vector<int> empty, one{42};
    ZunUtils::ShuffleList(empty);
    ZunUtils::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) base[i] = i;

    // Both calls seed the shared source with 3 and differ just in the engine seed, 1 or 99. If
    // ShuffleList drew from the engine generator, the two orders of 20 distinct items would almost
    // surely differ.
    auto shared = [&](bool touchEngine) {
        auto v = base;
        ZunUtils::Rand().seed(3);
        engine::Random::InitState(touchEngine ? 99 : 1);
        ZunUtils::ShuffleList(v);
        return v;
    };
    auto viaShared = shared(false);
    EXPECT_EQ(shared(true), viaShared);  // seeding the engine generator does not change ShuffleList
    EXPECT_TRUE(std::is_permutation(viaShared.begin(), viaShared.end(), base.begin()));

    // Mirror of the lambda above: the engine seed stays at 8 and the shared seed varies. The
    // std::array also shows that Shuffle accepts fixed-size containers.
    auto engineSide = [&](uint32_t sharedSeed) {
        std::array<int, 20> a{};
        std::copy(base.begin(), base.end(), a.begin());
        engine::Random::InitState(8);
        ZunUtils::Rand().seed(sharedSeed);
        ZunUtils::Shuffle(a);
        return a;
    };
    auto viaEngine = engineSide(1);
    EXPECT_EQ(engineSide(2), viaEngine);  // and reseeding the shared source does not change Shuffle
    EXPECT_TRUE(std::is_permutation(viaEngine.begin(), viaEngine.end(), base.begin()));
}

TEST(ZunUtilsOrder, BubbleSortRanksHighestFirstWithExactlyHalfTheSquareOfComparisons) {
    struct Case {
        std::vector<int> in, out;
    } cases[] = {{{3, 1, 2}, {3, 2, 1}},
                 {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
                 {{5, 1, 4, 2, 3, 0}, {5, 4, 3, 2, 1, 0}},
                 {{}, {}},
                 {{7}, {7}}};
    // Taken by non-const reference because the sort works in place on c.in.
    for (auto& c : cases) {
        int calls = 0;
        // The comparer answers whether a belongs before b, so a > b puts the highest first. The
        // counter is captured by reference and restarts for each row.
        ZunUtils::BubbleSort(c.in, [&](const int& a, const int& b) {
            ++calls;
            return a > b;
        });
        EXPECT_EQ(c.in, c.out);
        const int n = static_cast<int>(c.out.size());
        // Each pair is compared once, with no early exit: 3 items take 3 calls, 5 take 10, 6 take
        // 15, and 0 or 1 item takes none. A change that stops early on sorted input or compares a
        // pair twice alters this count.
        EXPECT_EQ(calls, n * (n - 1) / 2);
    }

    // The same template takes a std::array and a plain array, and turning the comparison round
    // gives ascending order.
    std::array<int, 4> arr{2, 9, 4, 1};
    ZunUtils::BubbleSort(arr, [](const int& a, const int& b) { return a < b; });
    EXPECT_EQ(arr, (std::array<int, 4>{1, 2, 4, 9}));
    int raw[3] = {1, 3, 2};
    ZunUtils::BubbleSort(raw, [](const int& a, const int& b) { return a > b; });
    EXPECT_EQ(raw[0], 3);
    EXPECT_EQ(raw[2], 1);

    // A default-constructed comparer leaves the items alone. The input is sorted in neither
    // direction, so ordering it either way would show.
    std::vector<int> untouched{2, 1, 3};
    ZunUtils::BubbleSort(untouched, Orvik::BubbleSortCompare<int>{});
    EXPECT_EQ(untouched, (std::vector<int>{2, 1, 3}));
}

TEST(ZunUtilsOrder, CloneStackKeepsTheTopAndLeavesTheOriginal) {
    std::stack<int> s;
    for (int i : {1, 2, 3}) s.push(i);
    // A stack can be read just from its top, so moving the items once into another stack would
    // reverse them. Popping 3, 2, 1 rules that out, and the source still holding 3 items after
    // those pops shows that the two do not share storage.
    auto copy = ZunUtils::CloneStack(s);
    ASSERT_EQ(copy.size(), 3u);
    for (int want : {3, 2, 1}) {
        EXPECT_EQ(copy.top(), want);
        copy.pop();
    }
    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.top(), 3);
}

TEST(ZunUtilsParse, ListsDropEmptyAndMalformedPieces) {
    using V = std::vector<std::string>;
    // Leading, trailing and doubled separators produce no entries. Text pieces are not trimmed: "
    // y" below keeps its blank.
    EXPECT_EQ(ZunUtils::ParseStringToList(";a;;b;"), (V{"a", "b"}));
    EXPECT_EQ(ZunUtils::ParseStringToList(""), V{});
    EXPECT_EQ(ZunUtils::ParseStringToList("x, y,,z", ','), (V{"x", " y", "z"}));
    EXPECT_EQ(ZunUtils::ParseStringToList("one"), (V{"one"}));

    using I = std::vector<int>;
    // Integers are split at '_' by default and, unlike texts, may have blanks around them or a
    // plus sign. Dropped here are "x", the empty piece, "2.5", which is not a whole number, and
    // 99999999999, which does not fit in an int.
    EXPECT_EQ(ZunUtils::ParseStringToListInt("1_x_ 2 _-3__+4_2.5_99999999999"), (I{1, 2, -3, 4}));
    EXPECT_EQ(ZunUtils::ParseStringToListInt("5;6;z", ';'), (I{5, 6}));
    EXPECT_EQ(ZunUtils::ParseStringToListInt(""), I{});
}

TEST(ZunUtilsParse, DictionariesSkipMalformedEntriesAndKeepTheLastValue) {
    // An entry needs exactly two pieces that both parse. "2_x" and "3_7_9" drop out, and the later
    // "1_6" replaces "1_5", leaving one entry.
    auto d = ZunUtils::ParseStringToDicInt("1_5;2_x;3_7_9;1_6");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d.at(1), 6);

    // Iteration follows first insertion, not key order. Key 9 gets its value 7 from the later
    // entry but keeps its place at the front. "_3" and "5_" lack a key or a value and are skipped.
    auto ordered = ZunUtils::ParseStringToDicInt("9_1;;4_2;_3;5_;9_7; 6 _ -1 ");
    std::vector<std::pair<int, int>> items(ordered.begin(), ordered.end());
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{9, 7}, {4, 2}, {6, -1}}));
    EXPECT_TRUE(ZunUtils::ParseStringToDicInt("").empty());

    // The same entry rules hold with float values: the text value and the three-piece entry are
    // dropped, and a negative fraction is read.
    auto f = ZunUtils::ParseStringToDicInt_Float("1_0.5;2_abc;3_-2.25;4_1_2");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_FLOAT_EQ(f.at(1), 0.5f);
    EXPECT_FLOAT_EQ(f.at(3), -2.25f);
    EXPECT_TRUE(ZunUtils::ParseStringToDicInt_Float("").empty());
}

TEST(ZunUtilsParse, RewardPerTurnKeepsEmptyPiecesByPosition) {
    // The key is the position of the piece, so dropping an empty one would shift the turns after
    // it: "a||b" must give 0 to "a", 1 to "" and 2 to "b". An empty text yields no entries, yet a
    // lone "|" yields two empty ones.
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {{"a||b", {"a", "", "b"}}, {"", {}}, {"|", {"", ""}}, {"gold_5", {"gold_5"}}};
    for (const auto& c : cases) {
        auto m = ZunUtils::ParseRewardPerTurn(c.text);
        ASSERT_EQ(m.size(), c.pieces.size()) << c.text;
        int i = 0;
        // Relies on the map iterating in ascending key order from 0. The size assert above keeps
        // pieces[i] within range.
        for (const auto& [k, v] : m) {
            EXPECT_EQ(k, i);
            EXPECT_EQ(v, c.pieces[i]);
            ++i;
        }
    }
}

TEST(ZunUtilsColor, HexToColorReadsSixDigitsOrFallsBackToWhite) {
    // The errors field is the number of error lines expected. Alpha comes from the separate
    // argument, 0 to 255, so 51 becomes 51 / 255 = 0.2, and 0x80 becomes 128 / 255.
    struct Case {
        const char* hex;
        uint8_t alpha;
        engine::Color want;
        size_t errors;
    } cases[] = {
        {"#FF8000", 255, {1, 128 / 255.f, 0, 1}, 0},
        {"FF8000", 255, {1, 128 / 255.f, 0, 1}, 0},
        {"#0a0B0c", 51, {10 / 255.f, 11 / 255.f, 12 / 255.f, 0.2f}, 0},
        {"#FF80", 255, engine::Color::white(), 2},
        {"#GG0000", 255, engine::Color::white(), 2},
        {"", 255, engine::Color::white(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        LogCapture log;
        auto got = ZunUtils::HexToColor(c.hex, c.alpha);
        EXPECT_FLOAT_EQ(got.r, c.want.r);
        EXPECT_FLOAT_EQ(got.g, c.want.g);
        EXPECT_FLOAT_EQ(got.b, c.want.b);
        EXPECT_FLOAT_EQ(got.a, c.want.a);
        auto errors = log.Errors();
        ASSERT_EQ(errors.size(), c.errors);
        if (c.errors) {
            // The second line is the rejected text unchanged, even when it is empty.
            EXPECT_EQ(errors[1], c.hex);
        }
    }
    auto defaultAlpha = ZunUtils::HexToColor("#123456");
    EXPECT_FLOAT_EQ(defaultAlpha.a, 1.f);
}

TEST(ZunUtilsColor, HexAndIntegerConversions) {
    // Alpha is left out of the text. Digits are upper case and padded to two per channel, so 10
    // becomes "0A".
    EXPECT_EQ(ZunUtils::ColorToHex({255, 128, 0, 7}), "#FF8000");
    EXPECT_EQ(ZunUtils::ColorToHex({10, 11, 12, 255}), "#0A0B0C");

    // Unlike HexToColor, short texts are accepted without the '#': "ff" is 255. Eight digits fill
    // all 32 bits and are read as signed, so "FFFFFFFF" is -1, while nine digits overflow and give
    // no value.
    struct Case {
        const char* hex;
        std::optional<int32_t> want;
    } cases[] = {{"#FF0000", 16711680}, {"FF0000", 16711680},       {"ff", 255},
                 {"FFFFFFFF", -1},      {"xyz", std::nullopt},      {"#1234567", std::nullopt},
                 {"", std::nullopt},    {"1FFFFFFFF", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ZunUtils::HexToInt(c.hex), c.want) << c.hex;

    EXPECT_EQ(ZunUtils::ColorToInt(engine::Color::red()), 16711680);
    // Channels are rounded: 0.5 * 255 = 127.5 becomes 0x80, where truncation would give 0x7F. The
    // alpha of 0.3 has no effect.
    EXPECT_EQ(ZunUtils::ColorToInt({0, 0.5f, 1, 0.3f}), 0x0080FF);

    // IntToColor logs the text it builds at error level even when it succeeds. The first call adds
    // one line; -1 adds its own text plus the two lines of a rejected colour, making four.
    LogCapture log;
    auto green = ZunUtils::IntToColor(0x00FF00);
    EXPECT_EQ(green, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"#00FF00"});
    EXPECT_EQ(ZunUtils::IntToColor(-1), engine::Color::white());  // "#FFFFFFFF" is not a colour text
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST(ZunUtilsText, SecondsAndMinutesTexts) {
    // Format 0 is a clock that omits the hours while they are zero, and hours do not wrap at 24:
    // 360000 / 3600 = 100. Format 1 skips zero units and ends each with a blank, so 0 seconds
    // gives an empty text. Format 2 gives an empty text.
    struct Hms {
        int total, format;
        const char* want;
    } hms[] = {{3725, 0, "01:02:05"}, {125, 0, "02:05"},      {3600, 1, "1h "},         {0, 1, ""},
               {0, 0, "00:00"},       {3725, 1, "1h 2m 5s "}, {360000, 0, "100:00:00"}, {59, 2, ""},
               {61, 1, "1m 1s "},     {7200, 1, "2h "}};
    for (const auto& c : hms) EXPECT_EQ(ZunUtils::SecondsToHMS(c.total, c.format), c.want) << c.total;
    EXPECT_EQ(ZunUtils::SecondsToHMS(65), "01:05");

    // 1500 minutes are 1 * 1440 + 1 * 60 + 0. Without a format, zero days and hours are skipped
    // but minutes are always written, as in "1d 0m ". With one, {0}, {1} and {2} stand for days,
    // hours and minutes.
    struct Dhm {
        int total;
        const char* format;
        const char* want;
    } dhm[] = {{1500, "", "1d 1h 0m "},
               {59, "", "59m "},
               {1440, "", "1d 0m "},
               {0, "", "0m "},
               {1500, "{0}:{1:00}:{2:00}", "1:01:00"}};
    for (const auto& c : dhm) EXPECT_EQ(ZunUtils::MinutesToDHM(c.total, c.format), c.want) << c.total;
    EXPECT_EQ(ZunUtils::MinutesToDHM(1500), "1d 1h 0m ");

    LogCapture log;
    // Index 3 is past the three available values; the failure is logged and an empty text returned
    // rather than an exception reaching the caller.
    EXPECT_EQ(ZunUtils::MinutesToDHM(10, "{3}"), "");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(ZunUtilsText, CropAndReverseCountCharactersNotBytes) {
    // Text is cut just when it is longer than len plus the three dots: with len 4, seven
    // characters stay whole and eight become "abcd...". The accented rows would be cut too early,
    // or inside a character, if bytes were counted.
    struct Crop {
        const char* in;
        int len;
        const char* want;
    } crops[] = {{"abcdefgh", 4, "abcd..."}, {"abcdef", 4, "abcdef"},   {"", 3, ""},
                 {"abcdefgh", 0, "..."},     {"abcdefg", 4, "abcdefg"}, {"Tiếng Việt có dấu", 5, "Tiếng..."},
                 {"ếếếếếế", 2, "ếế..."}};
    for (const auto& c : crops) EXPECT_EQ(ZunUtils::CropString(c.in, c.len), c.want) << c.in;

    LogCapture log;
    // A negative length is reported and the text comes back uncut.
    EXPECT_EQ(ZunUtils::CropString("abcdefgh", -1), "abcdefgh");
    EXPECT_EQ(log.Errors().size(), 1u);

    EXPECT_EQ(ZunUtils::ReverseString("abc"), "cba");
    EXPECT_EQ(ZunUtils::ReverseString(""), "");
    // Reversing bytes would scramble the multi-byte accented letter.
    EXPECT_EQ(ZunUtils::ReverseString("Việt"), "tệiV");
}

TEST(ZunUtilsText, Md5MatchesKnownDigests) {
    // The lengths sit around the 64-byte block. 55 bytes plus one marker byte and the 8-byte
    // length fill one block exactly, 56 push the padding into a second, and 64 leave a block of
    // padding alone. The 80 digits cover input longer than a block.
    struct Case {
        std::string in;
        const char* want;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"Việt", "ea452354ca867af6321b90e4375e690a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZunUtils::MD5Sum(c.in), c.want) << c.in.size();
}

TEST(ZunUtilsText, IdentifiersHaveTheirFormsAndDoNotRepeat) {
    // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID. The
    // short form has 22 characters of six bits, 132 in total, enough for a 128-bit value.
    const std::regex longForm("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    const std::regex shortForm("^[A-Za-z0-9_-]{22}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto a = ZunUtils::CreatLongUID();
        auto b = ZunUtils::GenerateUid();
        auto c = ZunUtils::CreatShortUID();
        EXPECT_TRUE(std::regex_match(a, longForm)) << a;
        EXPECT_TRUE(std::regex_match(b, longForm)) << b;
        EXPECT_TRUE(std::regex_match(c, shortForm)) << c;
        seen.insert(a);
        seen.insert(b);
        seen.insert(c);
    }
    // Three identifiers in each of 200 rounds share one set, so a repeat between two generators
    // would show as well.
    EXPECT_EQ(seen.size(), 600u);
}

TEST(ZunUtilsCulture, InitSystemCultureSetsEnUsWithTheDatePatterns) {
    // Starting from the invariant culture ensures that the values checked below come from
    // InitSystemCulture and not from an earlier test.
    Orvik::CultureInfo::SetCurrent(Orvik::CultureInfo::Invariant());
    ZunUtils::InitSystemCulture();
    const auto& c = Orvik::CultureInfo::Current();
    EXPECT_EQ(c.Name, "en-US");
    EXPECT_EQ(c.NumberDecimalSeparator, ".");
    EXPECT_EQ(c.LongDatePattern, "MM/dd/yyyy HH:mm:ss");
    EXPECT_EQ(c.ShortDatePattern, "MM/dd/yyyy");
    // Puts the invariant culture back so that later tests do not inherit en-US.
    Orvik::CultureInfo::SetCurrent(Orvik::CultureInfo::Invariant());
}

namespace {
// Its class name is expected as the tag in the assert line, without the enclosing namespace.
class AssertProbe : public engine::Object {};
}  // namespace

TEST(ZunUtilsAssert, WritesOneInformationLine) {
    AssertProbe probe;
    // Without a context the tag reads ASSERT. An empty label still leaves its colour tags in the
    // line.
    struct Case {
        bool expression;
        const char* label;
        const engine::Object* context;
        const char* want;
    } cases[] = {
        {true, "HP", nullptr,
         "<b><color=#0080ff>[ASSERT]</color></b> <i><color=#ffff00>HP</color></i>: "
         "<b><color=#00ff00>OK</color></b>"},
        {false, "", &probe,
         "<b><color=#0080ff>[AssertProbe]</color></b> <i><color=#ffff00></color></i>: "
         "<b><color=#ff5655>FAILED</color></b>"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        ZunUtils::Assert(c.expression, c.label, c.context);
        // Both calls are given values that do not satisfy them, yet they add no line: the count
        // below stays at one.
        ZunUtils::AssertEquals(1, 2, "x");
        ZunUtils::AssertNotEquals(1, 1);
        ASSERT_EQ(log.lines.size(), 1u);
        // The level is the same for OK and FAILED, so a failed expression is not logged as an
        // error.
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Log);
        EXPECT_EQ(log.lines[0].text, c.want);
    }
}
