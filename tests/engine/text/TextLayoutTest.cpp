// Text: rich-text tags, preferred sizes, wrapping, alignment, truncation, outline, UTF-8 and drawing.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Only the text and the size are set here; a test changes alignment, overflow, outline or font on
// the returned value and passes it on.
TextSettings Settings(std::string text, int size = 20) {
    TextSettings s;
    s.text = std::move(text);
    s.fontSize = size;
    return s;
}

// Only the span texts are compared. A tag that is accepted disappears without leaving an empty
// span, so the lone space between the colour and size tags is a span of its own. A tag that cannot
// be parsed stays in the text and does not split it.
TEST(RichText, TagsSplitSpansAndBadTagsStayAsText) {
    struct Case {
        const char* text;
        std::vector<std::string> spans;
    } cases[] = {
        {"plain", {"plain"}},
        {"a<b>b</b>c", {"a", "b", "c"}},
        {"<color=#ff0000>red</color> <size=40>big</size>", {"red", " ", "big"}},
        {"<color=nothing>x</color>", {"<color=nothing>x</color>"}},
        {"<size=abc>x", {"<size=abc>x"}},
        {"x</b>y", {"x</b>y"}},
        {"a < b > c", {"a < b > c"}},
        {"<i>open", {"open"}},
        {"trailing <", {"trailing <"}},
    };
    for (auto& c : cases) {
        auto spans = text::ParseRichText(c.text, true, false, false, 20, Color::white());
        std::vector<std::string> got;
        for (auto& s : spans) got.push_back(s.text);
        EXPECT_EQ(got, c.spans) << c.text;
    }
    // The x carries all four tags at once. The closers come in reverse order, after which y must
    // be back at the values passed in: size 20, white, no style. The last colour byte is alpha:
    // hex 80 is 128, so 128 / 255 is about 0.502.
    auto s = text::ParseRichText("<b><i><size=30><color=#00FF0080>x</color></size></i></b>y", true, false,
                                 false, 20, Color::white());
    // An assertion, because the checks below index both spans.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(s[0].bold && s[0].italic);
    EXPECT_EQ(s[0].size, 30);
    EXPECT_NEAR(s[0].color.g, 1.f, 1e-6);
    EXPECT_NEAR(s[0].color.a, 128 / 255.f, 1e-6);
    EXPECT_FALSE(s[1].bold || s[1].italic);
    EXPECT_EQ(s[1].size, 20);
    EXPECT_EQ(s[1].color, Color::white());
    // Rich text off: tags are text.
    EXPECT_EQ(text::ParseRichText("<b>x</b>", false, false, false, 20, Color::white())[0].text, "<b>x</b>");
}

TEST(RichText, Utf8IsSanitisedAndClustersKeepTheirAccents) {
    // The literal is split before the b because a hex escape takes in the hex digits that follow
    // it, and b is one.
    EXPECT_EQ(text::SanitizeUtf8("a\xff"
                                 "b"),
              "a\xEF\xBF\xBD"
              "b");
    // Each of the two bytes gives its own U+FFFD, written EF BF BD in UTF-8, so the result holds
    // two replacement characters and not one for the pair.
    EXPECT_EQ(text::SanitizeUtf8("\xC0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
    EXPECT_EQ(text::SanitizeUtf8("Tiếng Việt"), "Tiếng Việt");
    // "e" + combining circumflex + combining acute is one cluster.
    std::string decomposed = "e\xCC\x82\xCC\x81x";
    // One byte for the e and two for each combining mark make 5; the x starts the next cluster.
    EXPECT_EQ(text::ClusterLength(decomposed, 0), 5u);
    EXPECT_EQ(text::ClusterLength("ệ", 0), 3u);
}

// Parsing strings works under plain TEST, while measuring and drawing run on the headless engine
// fixture.
class TextTest : public testsupport::HeadlessTest {};

TEST_F(TextTest, PreferredSizeWrapsAtTheGivenWidth) {
    // A missing font still yields a width above zero, as the last test here shows, so the size
    // checks below would not reveal its absence.
    ASSERT_TRUE(Fonts::Exists("DejaVuSans"));
    TextSettings s = Settings("one two three four five six");
    // A width of 0 means no limit, so this is the height of a single line and serves as the unit
    // for the later checks.
    float oneLine = TextLayout::PreferredHeight(s, 0);
    float width = TextLayout::PreferredWidth(s);
    EXPECT_GT(width, 100);
    EXPECT_GT(oneLine, 15);
    EXPECT_EQ(TextLayout::PreferredSize(s, 0), (Vector2{width, oneLine}));
    // Half the width: more lines, each no wider than the box.
    Vector2 half = TextLayout::PreferredSize(s, width / 2);
    EXPECT_LE(half.x, width / 2);
    EXPECT_GE(half.y, 2 * oneLine);
    // The box height of 0 does not cut lines off; a positive height does, as the truncation test
    // shows.
    TextLayout l = TextLayout::Build(s, {width / 2, 0});
    EXPECT_GE(l.lineCount(), 2);
    EXPECT_LE(l.contentSize().x, width / 2 + 0.5f);
    // The input has single spaces only, so a double space would mean that a line break had added
    // one.
    EXPECT_EQ(l.plainText().find("  "), std::string::npos);
    // Overflow never wraps.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::PreferredHeight(s, width / 2), oneLine);
    // Forced breaks and empty text.
    EXPECT_EQ(TextLayout::PreferredHeight(Settings("a\nb\nc"), 0), 3 * oneLine);
    // Empty text has no width but keeps the height of one line.
    EXPECT_EQ(TextLayout::PreferredSize(Settings(""), 100), (Vector2{0, oneLine}));
    // A word wider than the box breaks between letters.
    TextLayout narrow = TextLayout::Build(Settings("abcdefghijkl"), {30, 0});
    EXPECT_GE(narrow.lineCount(), 3);
    EXPECT_LE(narrow.contentSize().x, 30.5f);
}

TEST_F(TextTest, TagsChangeSizeAndStyleOfMeasuredText) {
    float plain = TextLayout::PreferredWidth(Settings("Hello"));
    // Twice the font size should give about twice the width; 1.8 leaves room for glyph widths that
    // do not scale exactly.
    EXPECT_GT(TextLayout::PreferredWidth(Settings("<size=40>Hello</size>")), 1.8f * plain);
    EXPECT_GT(TextLayout::PreferredWidth(Settings("<b>Hello</b>")), plain);
    // Equal width shows that the tag was consumed: left in as text, it would widen the line.
    EXPECT_EQ(TextLayout::PreferredWidth(Settings("<color=red>Hello</color>")), plain);
    TextSettings off = Settings("<b>Hello</b>");
    off.richText = false;
    // With rich text off the seven characters of the two tags are measured as well, which
    // outweighs the extra width of bold.
    EXPECT_GT(TextLayout::PreferredWidth(off), TextLayout::PreferredWidth(Settings("<b>Hello</b>")));
    float big = TextLayout::PreferredHeight(Settings("a <size=40>b</size>"), 0);
    // One larger span is enough to raise the line, although the a beside it stays at size 20.
    EXPECT_GT(big, TextLayout::PreferredHeight(Settings("a b"), 0));
    TextLayout l = TextLayout::Build(Settings("x<color=#00ff00>green</color>"), {0, 0});
    ASSERT_EQ(l.runs().size(), 2u);
    EXPECT_EQ(l.runs()[1].color, (Color{0, 1, 0, 1}));
    EXPECT_GT(l.runs()[1].rect.x, l.runs()[0].rect.x);
}

TEST_F(TextTest, AlignmentAndTruncationPlaceLinesInTheBox) {
    TextSettings s = Settings("ab");
    // The expected positions are the space left in the 200 by 100 box: none of it for upper left,
    // half for the centre, all for lower right. The tolerance of 1.01 allows for rounding to a
    // whole unit.
    float w = TextLayout::PreferredWidth(s), h = TextLayout::PreferredHeight(s, 0);
    struct Case {
        TextAnchor anchor;
        float x, y;
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, std::floor((200 - w) / 2), std::floor((100 - h) / 2)},
        {TextAnchor::LowerRight, 200 - w, 100 - h},
    };
    for (auto& c : cases) {
        s.alignment = c.anchor;
        TextLayout l = TextLayout::Build(s, {200, 100});
        ASSERT_EQ(l.runs().size(), 1u);
        EXPECT_NEAR(l.runs()[0].rect.x, c.x, 1.01f) << int(c.anchor);
        EXPECT_NEAR(l.runs()[0].rect.y, c.y, 1.01f) << int(c.anchor);
    }
    TextSettings three = Settings("a\nb\nc");
    // A box of 2.5 line heights has room for two whole lines, and the third is dropped, not shown
    // in part. With vertical overflow it stays.
    EXPECT_EQ(TextLayout::Build(three, {100, 2.5f * h}).lineCount(), 2);
    three.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build(three, {100, 2.5f * h}).lineCount(), 3);
}

TEST_F(TextTest, VietnameseAndBrokenUtf8DrawGlyphs) {
    auto r = CreateOffscreenRenderer(400, 60);
    ASSERT_TRUE(r);
    // Taken before the move below, which hands the renderer over and leaves r empty.
    Renderer* rr = r.get();
    Renderer::Install(std::move(r));
    rr->BeginFrame(Color::black());
    TextSettings s = Settings("Người sống sót \xff ệ", 28);
    // White letters with a pure red outline on black let the two pixel counts below tell fill and
    // outline apart.
    s.outline = true;
    s.outlineColor = {1, 0, 0, 1};
    TextLayout l = TextLayout::Build(s, {400, 60});
    ASSERT_FALSE(l.runs().empty());
    EXPECT_TRUE(l.runs()[0].outlineTexture);
    EXPECT_NE(l.plainText().find("Người"), std::string::npos);
    l.Draw(*rr, {0, 0});
    auto px = rr->ReadPixels();
    int white = 0, red = 0;
    // Four bytes make one pixel; each condition adds 0 or 1 to its count.
    for (size_t i = 0; i < px.size(); i += 4) {
        white += px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200;
        red += px[i] > 200 && px[i + 1] < 60 && px[i + 2] < 60;
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(red, 200);
    // Repeated layouts reuse the cached runs.
    size_t cached = Fonts::CachedRuns();
    TextLayout::Build(s, {400, 60});
    EXPECT_EQ(Fonts::CachedRuns(), cached);
    // A missing font falls back with one error line.
    TextSettings missing = Settings("x");
    missing.font = "NoSuchFont";
    EXPECT_GT(TextLayout::PreferredWidth(missing), 0);
    // Measured a second time so that the count below also proves that a repeated lookup of the
    // same missing font logs nothing more.
    TextLayout::PreferredWidth(missing);
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
}

}  // namespace
