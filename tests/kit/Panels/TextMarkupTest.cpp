// Markup tags: the two forms, matching rules, expansion order, attributes and failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/Util/Utils/TextMarkup/TextMarkup.h"

namespace {

using Tarnel::TextMarkup;
using Tarnel::TextMarkupToken;

class TextMarkupTest : public ::testing::Test {
  protected:
    void SetUp() override { TextMarkup::ResetForTests(); }
    void TearDown() override { TextMarkup::ResetForTests(); }
};

TEST_F(TextMarkupTest, SelfClosingTagIsReplacedAloneInAnyCase) {
    TextMarkup::Register("icon", false,
                         [](const TextMarkupToken& t) { return "[" + t["name"].value_or("?") + "]"; });
    EXPECT_EQ(TextMarkup::Execute("a <icon name=\"gold\"/> b"), "a [gold] b");
    EXPECT_EQ(TextMarkup::Execute("a <ICON NAME=\"gold\"/> b"), "a [gold] b");
    // White space after the name, around '=' and after values; several tags in one text.
    EXPECT_EQ(TextMarkup::Execute("<icon\tname = \"x\"  />+<icon name=\"y\"/>"), "[x]+[y]");
    // Without inner-text support the paired form stays.
    EXPECT_EQ(TextMarkup::Execute("<icon name=\"x\">in</icon>"), "<icon name=\"x\">in</icon>");
}

TEST_F(TextMarkupTest, TagsThatDoNotMatchStayUnchanged) {
    int calls = 0;
    TextMarkup::Register("b", true, [&](const TextMarkupToken& t) {
        ++calls;
        return "{" + t.InnerText + "}";
    });
    const char* unchanged[] = {
        "<b>one\ntwo</b>",   // inner text spans a line break
        "<b v='1'>x</b>",    // single quotes
        "<b v=1>x</b>",      // no quotes
        "<br/>",             // another tag that starts with the name
        "<b>never closed",   // no closing tag
        "<b v=\"1\">x</i>",  // another closing tag
    };
    for (const char* text : unchanged) EXPECT_EQ(TextMarkup::Execute(text), text) << text;
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TextMarkup::Execute("<b>x</b> and <B>y</b>"), "{x} and {y}");
    EXPECT_EQ(TextMarkup::Execute("<b/>|<b></b>"), "{}|{}");
}

TEST_F(TextMarkupTest, ExpansionFollowsRegistrationOrderAndFormOrder) {
    std::vector<std::string> seen;
    TextMarkup::Register("first", true, [&](const TextMarkupToken& t) {
        seen.push_back("first:" + t.InnerText);
        return std::string("<second/><first/>");
    });
    TextMarkup::Register("second", false, [&](const TextMarkupToken&) {
        seen.push_back("second");
        return std::string("2");
    });
    // The self-closing form of "first" runs before its inner-text form; the output of "first" is
    // expanded by the later "second" but not by "first" again.
    EXPECT_EQ(TextMarkup::Execute("<first/>.<first>x</first>"), "2<first/>.2<first/>");
    EXPECT_EQ(seen, (std::vector<std::string>{"first:", "first:x", "second", "second"}));
}

TEST_F(TextMarkupTest, AttributesPairByPositionAndIgnoreCase) {
    std::optional<std::string> a, b, missing;
    TextMarkup::Register("t", false, [&](const TextMarkupToken& t) {
        a = t["A"];
        b = t["b"];
        missing = t["c"];
        return std::string();
    });
    TextMarkup::Execute("<t a=\"1\" B=\"two words\"/>");
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "two words");
    EXPECT_EQ(missing, std::nullopt);
}

TEST_F(TextMarkupTest, GetIntegerParsesWholeIntegersOnly) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"12", 12}, {"-7", -7}, {" 3 ", 3}, {"1.5", -1}, {"", -1}, {"x1", -1}, {"99999999999", -1}};
    for (const auto& c : cases) {
        TextMarkupToken token("", {{"n", c.value}});
        EXPECT_EQ(token.GetInteger("n", -1), c.expected) << c.value;
    }
    EXPECT_EQ(TextMarkupToken("", {}).GetInteger("n", 42), 42);
}

TEST_F(TextMarkupTest, EmptyInputCallsNothing) {
    int calls = 0;
    TextMarkup::Register("x", true, [&](const TextMarkupToken&) {
        ++calls;
        return std::string();
    });
    EXPECT_EQ(TextMarkup::Execute(""), "");
    EXPECT_EQ(calls, 0);
}

TEST_F(TextMarkupTest, RepeatedAttributeOrFailingReplacementEndsExecute) {
    TextMarkup::Register("t", false, [](const TextMarkupToken&) { return std::string("ok"); });
    EXPECT_THROW(TextMarkup::Execute("<t a=\"1\" A=\"2\"/>"), std::invalid_argument);
    TextMarkup::Register("boom", false,
                         [](const TextMarkupToken&) -> std::string { throw std::runtime_error("bad tag"); });
    EXPECT_THROW(TextMarkup::Execute("<t/> <boom/>"), std::runtime_error);
    EXPECT_EQ(TextMarkup::Execute("<t/>"), "ok");
}

}  // namespace
