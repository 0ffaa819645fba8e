// The one text splitter: pieces between separators, LF lines, and lines by any line end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/TextSplit.h"

namespace {

using Pieces = std::vector<std::string_view>;

TEST(TextSplit, PiecesBetweenSeparatorsKeepOrDropEmptyOnes) {
    struct Case {
        std::string_view text;
        std::string_view separators;
        engine::SplitEmpty empty;
        Pieces expected;
    };
    // Each character of the separators counts on its own, so "_-" splits at either one. Empty text
    // gives one empty piece with Keep and none with Drop.
    const Case cases[] = {
        {"a;;b", ";", engine::SplitEmpty::Keep, {"a", "", "b"}},
        {"a;;b", ";", engine::SplitEmpty::Drop, {"a", "b"}},
        {";a;", ";", engine::SplitEmpty::Keep, {"", "a", ""}},
        {"", ";", engine::SplitEmpty::Keep, {""}},
        {"", ";", engine::SplitEmpty::Drop, {}},
        {"a_b-c", "_-", engine::SplitEmpty::Keep, {"a", "b", "c"}},
        {"1\t\t3", "\t", engine::SplitEmpty::Keep, {"1", "", "3"}},
    };
    for (const Case& c : cases) {
        // Names the failing text, since the comparison below prints only the pieces.
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(engine::SplitAny(c.text, c.separators, c.empty), c.expected);
    }
    EXPECT_EQ(engine::SplitKeepEmpty("x:y", ':'), (Pieces{"x", "y"}));

    // Into a reused list: cleared first, views into the text.
    std::vector<std::string_view> cells = {"stale"};
    // The cells point into this string, so it must outlive them.
    const std::string line = "a\tb";
    engine::SplitAnyInto(line, "\t", engine::SplitEmpty::Keep, cells);
    ASSERT_EQ(cells, (Pieces{"a", "b"}));
    // Equal addresses prove that the piece is a view and not a copy; "b" stands at index 2.
    EXPECT_EQ(cells[1].data(), line.data() + 2);
}

TEST(TextSplit, LfLinesKeepCarriageReturnsAndNumberFromOne) {
    const auto lines = engine::SplitLinesLf("h\r\na\n\nb");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "h\r");
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(lines[3].text, "b");
    EXPECT_EQ(lines[3].number, 4u);
    EXPECT_EQ(lines[3].offset, 6u);
    EXPECT_EQ(engine::SplitLinesLf("a\n").size(), 2u);  // a final LF gives an empty last line
}

TEST(TextSplit, LineReaderTakesEveryLineEndOnce) {
    struct Case {
        std::string_view text;
        Pieces expected;
    };
    // CR, LF and CRLF each end one line. In "a\r\r\nb" the first CR ends "a", and the CRLF after
    // it ends an empty line. A final line end adds no further line, unlike in SplitLinesLf.
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}}, {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},   {"a\r\r\nb", {"a", "", "b"}},
        {"\n", {""}},           {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        engine::TextLineReader reader(c.text);
        Pieces got;
        size_t number = 0;
        // The reader returns an empty optional at the end, while an empty line is still a value
        // and keeps the loop going.
        while (auto line = reader.ReadLine()) {
            got.push_back(line->text);
            EXPECT_EQ(line->number, ++number);
        }
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
