// Typewriter text (rich-text tags whole, UTF-16 counting) and the integer count-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TextTween.h"
#include "engine/tween/Tweens.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class TextTweenTest : public testsupport::HeadlessTest {};

TEST_F(TextTweenTest, CountsUtf16Units) {
    EXPECT_EQ(TextTween::Utf16Length(""), 0);
    EXPECT_EQ(TextTween::Utf16Length("abc"), 3);
    EXPECT_EQ(TextTween::Utf16Length("Vi\xe1\xbb\x87t"), 4);  // "Việt": ệ is one unit
    // The a and the b count one unit each and the emoji, a surrogate pair in UTF-16, counts two.
    // The literal is split because b would otherwise extend the hex escape.
    EXPECT_EQ(TextTween::Utf16Length("a\xf0\x9f\x98\x80"
                                     "b"),
              4);  // an emoji is two
    // The tags count here, 3 + 1 + 4 = 8; the visible length leaves them out.
    EXPECT_EQ(TextTween::Utf16Length("<b>x</b>"), 8);
    EXPECT_EQ(TextTween::VisibleLength("<b>x</b>", true), 1);
    EXPECT_EQ(TextTween::Utf16Length("\xff"
                                     "a"),
              2);  // a stray byte counts one
}

TEST_F(TextTweenTest, ComposeWritesTagsWholeAndClosesOpenOnes) {
    struct Case {
        const char* start;
        const char* end;
        float e;
        const char* expected;
    };
    const std::string emoji = "\xf0\x9f\x98\x80";
    // Progress counts visible units only. "a<b>bc</b>d" has four, so 0.5 shows two: the opening
    // tag is written whole and a closer is added for it. 0.67 of three units is 2.01 and 0.34 of
    // three is 1.02, just enough for two and one.
    const Case cases[] = {
        {"", "a<b>bc</b>d", 0.f, ""},
        {"", "a<b>bc</b>d", 0.25f, "a"},
        {"", "a<b>bc</b>d", 0.5f, "a<b>b</b>"},
        {"", "a<b>bc</b>d", 0.75f, "a<b>bc</b>"},
        {"", "a<b>bc</b>d", 1.f, "a<b>bc</b>d"},
        {"", "<color=#ff0000>ab</color>", 0.5f, "<color=#ff0000>a</color>"},
        {"", "x<sprite=1>yz", 0.67f, "x<sprite=1>y"},  // no closer for a void tag
        {"", "a<b", 0.34f, "a"},                       // a '<' without '>' is text
        {"",
         "a\xf0\x9f\x98\x80"
         "b",
         0.5f, "a"},  // 2 of 4 units: the emoji needs both
        {"",
         "a\xf0\x9f\x98\x80"
         "b",
         0.75f, "a\xf0\x9f\x98\x80"},
        {"xyz", "ab", 0.f, "xyz"},
        {"wxyz", "ab", 0.5f, "axy"},  // the longer old text shrinks as the new one grows
    };
    // One string serves all cases, so Compose has to replace its contents and not append to them.
    std::string out;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " @" + std::to_string(c.e));
        TextTween::Compose(c.start, c.end, c.e, true, out);
        EXPECT_EQ(out, c.expected);
    }
    // With rich text off the tags are plain characters: half of 9 units is 4.5, so four are shown,
    // and no closer is added.
    TextTween::Compose("", "<b>ab</b>", 0.5f, false, out);
    EXPECT_EQ(out, "<b>a");
}

TEST_F(TextTweenTest, TypewriterTweenTypesOverItsDuration) {
    std::string label = "old";
    std::vector<std::string> seen;
    // Typing has to start from empty text; otherwise leftover old letters would show after the
    // typed ones.
    label.clear();
    bool done = false;
    TypeText([&] { return label; },
             [&](const std::string& s) {
                 label = s;
                 // Consecutive equal texts are stored once, because the text changes only about
                 // every sixth frame: four visible units in 0.4 s.
                 if (seen.empty() || seen.back() != s) seen.push_back(s);
             },
             "H<i>\xe1\xbb\x87</i>y!", 0.4f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { done = true; });
    Frames(12);  // 0.2 s of 0.4: 2 of 4 units
    EXPECT_EQ(label, "H<i>\xe1\xbb\x87</i>");
    Frames(12);
    EXPECT_TRUE(done);
    EXPECT_EQ(label, "H<i>\xe1\xbb\x87</i>y!");
    EXPECT_EQ(seen.front(), "");
    EXPECT_EQ(seen.size(), 5u);  // "", H, H<i>ệ</i>, +y, +!
}

TEST_F(TextTweenTest, CounterGivesWholeNumbersUpToTheEnd) {
    std::vector<int> values;
    CountTo(0, 100, 1, [&](int v) { values.push_back(v); }).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(values.back(), 50);
    Frames(30);
    EXPECT_EQ(values.back(), 100);
    // The sort check allows repeats, so the same number may be reported more than once, but it
    // must not step back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // Counting down, with the default ease.
    values.clear();
    // 0.5 s is 30 frames, so the last report must be exactly the end value. Read from the back,
    // the values must not fall.
    CountTo(10, -10, 0.5f, [&](int v) { values.push_back(v); });
    Frames(30);
    EXPECT_EQ(values.back(), -10);
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
}

}  // namespace
