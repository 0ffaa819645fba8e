// What a table load forgave or refused, placed by file line and column, and the run-time error lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

using namespace configtest;
using Strings = std::vector<std::string>;

namespace {

// Checks the findings a load leaves in Diagnostics, which are kept apart from the error lines it
// writes to the log. Each finding is turned into text by ToString and compared as part of a whole
// list, so a fault must give its own finding and no side effects. One test runs a list of broken
// texts through the same steps: name the source, load, then compare findings and record count. The
// others cover the line kept for each record, the stream loader's numbering, and the length of log
// messages.
Strings FindingsOf(const RowTable& table) {
    Strings out;
    for (const Tarnel::ConfigDiagnostic& d : table.Diagnostics()) out.push_back(d.ToString());
    return out;
}

// One broken text with the findings it must give; name appears in the failure trace.
struct BrokenText {
    const char* name;
    std::string text;
    Strings findings;
    size_t loaded;  // records the loader still reads: the findings never change what is loaded
};

TEST(ConfigDiagnostics, EachForgivenFaultIsPlacedByFileLineAndColumn) {
    const std::string h = kHeader;
    const std::vector<BrokenText> cases = {
        {"blank line inside the table",
         h + "1\ta\tAlpha\t1\t0\n\n2\tb\tBeta\t1\t0\n3\tc\tBeta\t1\t0\n",
         {"t.txt line 3: a blank line ends the table: the 2 lines of text after it are not loaded"},
         1},
        {"blank lines at the end only", h + "1\ta\tAlpha\t1\t0\n\n\n", {}, 1},
        {"renamed header cell",
         "Id\tName\tKind\tRate\tFlag\n1\ta\tAlpha\t1\t0\n",
         {"t.txt line 1 column Type: the header says \"Kind\" where the column is declared: cells are read "
          "by "
          "position, not by header name"},
         1},
        {"header without the last columns",
         "Id\tName\tType\n1\ta\tAlpha\t1\t0\n",
         {"t.txt line 1 column Rate: the header has no cell for this column",
          "t.txt line 1 column Flag: the header has no cell for this column"},
         1},
        {"header cell past the columns",
         "Id\tName\tType\tRate\tFlag\tNote\n1\ta\tAlpha\t1\t0\tx\n",
         {"t.txt line 1: header cell 6 \"Note\" names no column: that cell of every row is not read"},
         1},
        {"empty enumeration cell",
         h + "1\ta\tBeta\t1\t0\n2\tb\t\t1\t0\n",
         {"t.txt line 3 column Type: an empty cell reads as Alpha, the enumeration's first member"},
         2},
        {"CR LF line ends",
         "Id\tName\tType\tRate\tFlag\r\n1\ta\tAlpha\t1\ttrue\r\n2\tb\tBeta\t1\ttrue\r\n",
         {"t.txt line 1 column Flag: the line ends in CR LF: the carriage return stays in the line's last "
          "cell"},
         2},
        {"CR-only line ends",
         "Id\tName\tType\tRate\tFlag\r1\ta\tAlpha\t1\ttrue\r",
         {"t.txt line 1 column Flag: a carriage return inside the line: only LF ends a line, so the text "
          "after it (CR-only line ends) is read as part of this line"},
         0},
        {"NUL byte",
         h + "1\ta\tAlpha\t1\t0\n2\tb" + std::string(1, '\0') + "c\tBeta\t1\t0\n",
         {"t.txt line 3 column Name: a NUL byte at byte 4 of the line"},
         2},
        {"invalid UTF-8",
         h + "1\ta\xC3(\tAlpha\t1\t0\n2\t\xE1\xBB\x87\tBeta\t1\t0\n",
         {"t.txt line 2 column Name: invalid UTF-8 at byte 4 of the line"},
         2},
        {"duplicate key",
         h + "1\ta\tAlpha\t1\t0\n2\tb\tBeta\t1\t0\n1\tc\tBeta\t1\t0\n",
         {"t.txt line 4 column Id: duplicate key \"1\" (first at line 2): lookups by it give the first row"},
         3},
        {"number that does not parse",
         h + "1\ta\tAlpha\t1\t0\n2\tb\tBeta\tfast\t0\n",
         {"t.txt line 3 column Rate: \"fast\" is not a number of type Single: the row is not loaded"},
         1},
        {"short row",
         h + "1\ta\n",
         {"t.txt line 2 column Type: 2 cells where the table has 5 columns: the row is not loaded"},
         0},
        // Lines stay lines of the file when rows before them were dropped or a separator hint removed.
        {"lines after dropped rows",
         h + "1\tshort\nx\tb\tAlpha\t1\t0\n1\tc\tBeta\t1\t0\n1\td\tBeta\t1\t0\n",
         {"t.txt line 2 column Type: 2 cells where the table has 5 columns: the row is not loaded",
          "t.txt line 3 column Id: \"x\" is not a number of type Int32: the row is not loaded",
          "t.txt line 5 column Id: duplicate key \"1\" (first at line 4): lookups by it give the first row"},
         2},
        {"separator hint line",
         "sep=\t\n" + h + "1\ta\tAlpha\t1\t0\n2\tb\tGamma\t1\tmaybe\n",
         {"t.txt line 4 column Flag: \"maybe\" is not a value of type Boolean: the row is not loaded"},
         1},
    };
    for (const BrokenText& c : cases) {
        // Names the running case in any failure below, since the cases share the same assertions.
        SCOPED_TRACE(c.name);
        RowTable table;
        table.SetSourceName("t.txt");
        LogCapture log;
        table.LoadFromString(c.text);
        EXPECT_EQ(FindingsOf(table), c.findings);
        // Some findings come with a loaded row and others with a refused one, so the count is
        // checked beside the text.
        EXPECT_EQ(table.Records().size(), c.loaded);
    }
}

TEST(ConfigDiagnostics, CleanTextHasNoFindingAndRecordsKnowTheirLines) {
    RowTable table;
    table.SetSourceName("t.txt");
    table.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\n2\tshort\n3\tc\tBeta\t1,000\t1\n");
    ASSERT_EQ(table.Records().size(), 2u);
    EXPECT_EQ(table.RecordLine(0), 2u);
    EXPECT_EQ(table.RecordLine(1), 4u);
    EXPECT_EQ(table.RecordSource(1), "t.txt");
    EXPECT_EQ(FindingsOf(table).size(), 1u);  // the short row only

    RowTable clean;
    // Values that look unusual but are valid must stay silent: a multi-byte character, a negative
    // fraction and "TRUE" in capitals.
    clean.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\n2\t\xE1\xBB\x87\tBeta\t-2.5\tTRUE\n");
    EXPECT_TRUE(clean.Diagnostics().empty());
    EXPECT_EQ(clean.Records().size(), 2u);
}

TEST(ConfigDiagnostics, StreamLoadersNumberFileLinesAndNeedNoCarriageReturnFinding) {
    RowTable table;
    const std::string text = std::string("sep=\t\r\n") +
                             "Id\tName\tType\tRate\tFlag\r\n1\ta\tAlpha\t1\t0\r\n" +
                             "2\tb\t\t1\t0\r\n\r\n3\tc\tBeta\t1\t0\r\n";
    // The path passed here becomes the source name of the findings. This loader takes CR LF as a
    // line end, so the "0" in the last cell converts and no carriage return is reported.
    table.LoadFromAssetBundle(&text, "bundle/Row");
    EXPECT_EQ(table.Records().size(), 2u);
    EXPECT_EQ(
        FindingsOf(table),
        (Strings{
            "bundle/Row line 4 column Type: an empty cell reads as Alpha, the enumeration's first member",
            "bundle/Row line 5: a blank line ends the table: the line of text after it is not loaded"}));
}

TEST(ConfigDiagnostics, NamedSourceErrorLinesGiveFileAndLineAndStayShort) {
    RowTable table;
    table.SetSourceName("config/ConfigRow.txt");
    LogCapture log;
    // Far longer than a message may be, so that printing the raw row or cell uncut would break the
    // size limit below.
    const std::string longName(1000, 'n');
    table.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\n" + "2\t" + longName + "\n" + "x\t" +
                         longName + "\tAlpha\t1\t0\n" + "1\tb\tAlpha\t1\t0\n");
    const Strings errors = log.Errors();
    // Stops here on a wrong count, because the checks below index the list directly.
    ASSERT_EQ(errors.size(), 4u);
    for (const std::string& e : errors) EXPECT_LE(e.size(), 300u) << e;
    // The limit counts bytes of the original text. "2" and the tab use two of them, which leaves
    // the maximum minus 2 for the name; the ellipsis is added on top.
    const std::string cut = "2\t" + longName.substr(0, Tarnel::kConfigMessagePartMax - 2) + "\xE2\x80\xA6";
    EXPECT_EQ(errors[0], cut + " (config/ConfigRow.txt line 3)");
    EXPECT_EQ(errors[1], "Load config Row line 3 error 2,5 (config/ConfigRow.txt line 3)");
    EXPECT_EQ(errors[2], "Conver Error 0-x-Id-Int32 (config/ConfigRow.txt line 4)");
    // A duplicate is reported at the line of the later record, not at the one that lookups return.
    EXPECT_EQ(errors[3], "Trung id: Row,1 (config/ConfigRow.txt line 5)");
}

TEST(ConfigDiagnostics, ShorteningKeepsWholeCharacters) {
    // A text of exactly the limit is returned whole, without an ellipsis.
    EXPECT_EQ(Tarnel::ShortenForMessage("abc", 3), "abc");
    // Three bytes are kept and the three-byte ellipsis is not counted against the limit.
    EXPECT_EQ(Tarnel::ShortenForMessage("abcd", 3), "abc\xE2\x80\xA6");
    // "ệ" is three bytes: a cut inside it steps back to its start.
    EXPECT_EQ(Tarnel::ShortenForMessage("a\xE1\xBB\x87z", 2), "a\xE2\x80\xA6");
}

}  // namespace
