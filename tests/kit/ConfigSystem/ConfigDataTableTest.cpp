// LoadFromString, indexes, lookups and Clear of ConfigDataTable.
#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

#include "ConfigTestSupport.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

using namespace configtest;
using Strings = std::vector<std::string>;

// Loads tab-separated text into tables with LoadFromString and checks the records, the index
// lookups and the logged errors that result. Most tests use RowTable, whose RebuildIndex override
// counts its runs and indexes Id, Type and Name, so a lookup tests both the parsing and the
// rebuild at the end of a load. LogCapture collects log lines while it is alive, so it has to be
// created before the load it watches. Errors are compared as whole ordered lists, so an extra or
// reordered message fails a test as surely as a missing one.
TEST(ConfigDataTable, LoadsRowsByPositionAndIndexesThem) {
    RowTable table;
    EXPECT_FALSE(table.HasData());
    // With nothing loaded no index exists yet, and the lookup answers null instead of throwing.
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 1), nullptr);
    // Header names say nothing: columns bind by position.
    table.LoadFromString(
        "whatever\tthe\theader\tsays\there\n"
        "1\tAxe\tAlpha\t1.5\ttrue\n"
        "2\tBow\tbeta\t-2\t0\n"
        "3\tAxe\t\t1e2\t1\n");
    ASSERT_EQ(table.Records().size(), 3u);
    EXPECT_TRUE(table.HasData());
    // One rebuild for the whole load, not one per row.
    EXPECT_EQ(table.Rebuilds, 1);
    const Row& r = table.Records()[1];
    EXPECT_EQ(r.Id, 2);
    EXPECT_EQ(r.Name, "Bow");
    EXPECT_EQ(r.Type, Kind::Beta);
    EXPECT_FLOAT_EQ(r.Rate, -2.f);
    EXPECT_FALSE(r.Flag);
    // An empty enumeration cell is the member with the smallest unsigned value, not None (-1).
    EXPECT_EQ(table.Records()[2].Type, Kind::Alpha);

    // Comparing addresses shows that the index points at the table's own records, not at copies.
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 2), &table.Records()[1]);
    EXPECT_EQ(table.GetRecordByIndex("Type", Kind::Beta), &table.Records()[1]);
    EXPECT_EQ(table.GetRecordByIndex("Name", "Bow"), &table.Records()[1]);
    EXPECT_EQ(table.GetRecordByIndex("Name", "bow"), nullptr);  // ordinal, case-sensitive
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 4), nullptr);
    // The missing index is noticed before the key type matters: Rate is a float, yet asking with
    // int32_t gives null and not std::bad_cast.
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Rate", 1), nullptr);  // not indexed

    const auto* alphas = table.GetRecordsByIndex("Type", Kind::Alpha);
    ASSERT_NE(alphas, nullptr);
    ASSERT_EQ(alphas->size(), 2u);
    // Records that share a key stay in load order: rows 1 and 3 are both Alpha, the latter through
    // its empty cell.
    EXPECT_EQ((*alphas)[0]->Id, 1);
    EXPECT_EQ((*alphas)[1]->Id, 3);
    // The index's own list, read-only, not a copy.
    static_assert(std::is_const_v<std::remove_pointer_t<decltype(alphas)>>);
    EXPECT_EQ(alphas, table.GetRecordsByIndex("Type", Kind::Alpha));
    // Count is the number of distinct keys, not of records: three rows hold just Alpha and Beta.
    EXPECT_EQ(table.GetIndexField<Kind>("Type")->Count(), 2u);
}

TEST(ConfigDataTable, HeaderOnlyRunsRebuildIndexEmptyTextAndNoColumnsDoNot) {
    RowTable table;
    // The header has no line end and no rows follow it, yet the load still runs to its rebuild,
    // which leaves indexes that exist but hold no keys.
    table.LoadFromString("Id\tName\tType\tRate\tFlag");
    EXPECT_EQ(table.Rebuilds, 1);
    EXPECT_FALSE(table.HasData());
    ASSERT_NE(table.GetIndexField<int32_t>("Id"), nullptr);
    EXPECT_EQ(table.GetIndexField<int32_t>("Id")->Count(), 0u);
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 0), nullptr);

    RowTable untouched;
    // Empty text has no header either, so the load stops before RebuildIndex and the index stays
    // null instead of empty.
    untouched.LoadFromString("");
    EXPECT_EQ(untouched.Rebuilds, 0);
    EXPECT_EQ(untouched.GetIndexField<int32_t>("Id"), nullptr);

    EmptyTable noColumns;
    // Empty declares no columns, so no loader gets as far as a rebuild, whether its text has rows,
    // is null or names a file that does not exist.
    noColumns.LoadFromString("Id\n1\n2\n");
    noColumns.LoadFromAssetBundle(nullptr, "x");
    const std::string text = "Id\n1\n";
    noColumns.LoadFromAssetBundle(&text, "x");
    noColumns.LoadFromFilePath("/nonexistent/file");  // returns before opening anything
    EXPECT_EQ(noColumns.Rebuilds, 0);
    EXPECT_FALSE(noColumns.HasData());
}

TEST(ConfigDataTable, EmptyLineEndsTableAndExtraCellsAreIgnored) {
    RowTable table;
    LogCapture log;
    // Row 1 has seven cells for five columns; the last two are dropped without an error. The empty
    // line then ends the load, so row 2 is never read and nothing is logged for it.
    table.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\textra\tcells\n\n2\tb\tBeta\t1\t0\n");
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(table.Records()[0].Name, "a");
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ConfigDataTable, BadRowsAreLoggedAndSkipped) {
    RowTable table;
    LogCapture log;
    table.LoadFromString(std::string(kHeader) +
                         "1\ta\tAlpha\t1\t0\n"
                         "2\tshort\n"           // line 3: too few cells
                         "x\tb\tAlpha\t1\t0\n"  // line 4: Id does not convert
                         "4\tc\t3\t1\t0\n"      // line 5: a number is never an enumeration member
                         "5\td\tBeta\t1,000\t0\n");
    ASSERT_EQ(table.Records().size(), 2u);
    EXPECT_EQ(table.Records()[0].Id, 1);
    // "1,000" is accepted as a float with a thousands separator, so the last row loads and shows
    // that earlier bad rows do not stop the load.
    EXPECT_EQ(table.Records()[1].Id, 5);
    EXPECT_FLOAT_EQ(table.Records()[1].Rate, 1000.f);
    // A short row logs two lines, its raw text and then "2,5" for two cells found out of five
    // needed. A failed conversion logs one line made of the zero-based column, the cell, the field
    // and the type, so "2-3-Type-Kind" is cell "3" in the third column.
    EXPECT_EQ(log.Errors(), (Strings{"2\tshort", "Load config Row line 3 error 2,5",
                                     "Conver Error 0-x-Id-Int32", "Conver Error 2-3-Type-Kind"}));
}

TEST(ConfigDataTable, SeparatorHintIsRemovedBeforeLinesAreCounted) {
    RowTable table;
    LogCapture log;
    table.LoadFromString(std::string("sep=\t\n") + kHeader + "1\ta\tAlpha\t1\t0\n2\tshort\n");
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(log.Errors(), (Strings{"2\tshort", "Load config Row line 3 error 2,5"}));
}

TEST(ConfigDataTable, CrLfTextKeepsCarriageReturnsInLastCell) {
    struct Case {
        const char* lastCell;
        bool loads;
    };
    // Flag is the last column: "true"/"false" allow white space (CR included), "0"/"1" must be exact.
    for (const Case& c : {Case{"true", true}, Case{"FALSE", true}, Case{"1", false}, Case{"0", false}}) {
        RowTable table;
        LogCapture log;
        table.LoadFromString(std::string("Id\tName\tType\tRate\tFlag\r\n7\t a \t Beta \t2.5\t") + c.lastCell +
                             "\r\n");
        EXPECT_EQ(table.Records().size(), c.loads ? 1u : 0u) << c.lastCell;
        if (!c.loads) {
            EXPECT_EQ(log.Errors(),
                      (Strings{"Conver Error 4-" + std::string(c.lastCell) + "\r-Flag-Boolean"}));
        } else {
            // Text cells keep their surrounding spaces, while " Beta " still matches its
            // enumeration member.
            EXPECT_EQ(table.Records()[0].Name, " a ");
            EXPECT_EQ(table.Records()[0].Type, Kind::Beta);
        }
    }

    // With a single column, the first cell is also the last one, so the carriage return ends up in
    // Name.
    struct Text {
        std::string Name;
        TARNEL_CONFIG_RECORD(Text, Name)
    };
    Tarnel::ConfigDataTable<Text> strings;
    strings.LoadFromString("Name\r\nabc\r\n\r\nnext\r\n");
    // A line holding only CR is not empty, so it is read as a row and does not end the table.
    ASSERT_EQ(strings.Records().size(), 3u);
    EXPECT_EQ(strings.Records()[0].Name, "abc\r");
    EXPECT_EQ(strings.Records()[1].Name, "\r");
    EXPECT_EQ(strings.Records()[2].Name, "next\r");
}

TEST(ConfigDataTable, CrLfLinesMeetShortRowsAndSeparatorHint) {
    RowTable table;
    LogCapture log;
    // "sep=" TAB CR LF is not removed: it stands as the header and the real header is read as a row.
    table.LoadFromString(std::string("sep=\t\r\n") +
                         "Id\tName\tType\tRate\tFlag\r\n\r\n1\ta\tAlpha\t1\ttrue\r\n");
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(log.Errors(),
              (Strings{"Conver Error 0-Id-Id-Int32", "\r", "Load config Row line 3 error 1,5"}));
}

TEST(ConfigDataTable, UniqueIndexKeepsDuplicatesAndLogsEachExtraRecord) {
    RowTable table;
    LogCapture log;
    const std::string text =
        std::string(kHeader) + "1\tfirst\tAlpha\t1\t0\n1\tsecond\tAlpha\t1\t0\n2\tx\tBeta\t1\t0\n";
    table.LoadFromString(text);
    // One message for each record after the first with the same key: two rows with Id 1 give one
    // line.
    EXPECT_EQ(log.Errors(), (Strings{"Trung id: Row,1"}));
    const auto* ones = table.GetRecordsByIndex<int32_t>("Id", 1);
    ASSERT_NE(ones, nullptr);
    EXPECT_EQ(ones->size(), 2u);
    // A single-record lookup on a key with duplicates gives the record loaded first.
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 1)->Name, "first");

    // Every load appends; the indexes are rebuilt from all records.
    log.Lines.clear();
    table.LoadFromString(text);
    EXPECT_EQ(table.Records().size(), 6u);
    // After the second load the Ids are 1, 1, 2, 1, 1, 2. Four records with key 1 give three
    // messages and two with key 2 give one, including the duplicate already reported by the first
    // load.
    EXPECT_EQ(log.Errors(),
              (Strings{"Trung id: Row,1", "Trung id: Row,1", "Trung id: Row,1", "Trung id: Row,2"}));
    EXPECT_EQ(table.GetRecordsByIndex<int32_t>("Id", 2)->size(), 2u);
}

TEST(ConfigDataTable, DuplicateMessageWritesEnumKeysByName) {
    struct Tagged {
        Kind Type = Kind::None;
        std::string Tag;
        TARNEL_CONFIG_RECORD(Tagged, Type, Tag)
    };
    // Both indexes are built without the second argument, and duplicates are reported just as for
    // RowTable's Id, which passes false.
    struct TaggedTable : Tarnel::ConfigDataTable<Tagged> {
        void RebuildIndex() override {
            RebuildIndexByField<Kind>("Type");
            RebuildIndexByField<std::string>("Tag");
        }
    } table;
    LogCapture log;
    // " none " and "NONE" both read as None, since enumeration names match without regard to case
    // or outer spaces. That makes the two rows duplicates in both columns.
    table.LoadFromString("Type\tTag\n none \tx y\nNONE\tx y\n");
    EXPECT_EQ(table.Records()[0].Type, Kind::None);
    EXPECT_EQ(log.Errors(), (Strings{"Trung id: Tagged,None", "Trung id: Tagged,x y"}));
}

TEST(ConfigDataTable, ClearEmptiesRecordsAndIndexesButKeepsTheView) {
    RowTable table;
    // Taken before any load, so that the later comparison proves Clear empties the same container
    // and a kept reference stays usable.
    const auto* view = &table.Records();
    table.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\n");
    table.Clear();
    EXPECT_EQ(&table.Records(), view);
    EXPECT_TRUE(table.Records().empty());
    EXPECT_FALSE(table.HasData());
    // Clear removes the indexes themselves, unlike a header-only load, which leaves empty ones
    // behind.
    EXPECT_EQ(table.GetIndexField<int32_t>("Id"), nullptr);
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 1), nullptr);
    table.LoadFromString(std::string(kHeader) + "2\tb\tAlpha\t1\t0\n");
    EXPECT_EQ(table.GetRecordByIndex<int32_t>("Id", 2)->Name, "b");
}

TEST(ConfigDataTable, UnknownFieldAndWrongKeyTypeThrow) {
    struct BadTable : Tarnel::ConfigDataTable<Row> {
        // The order matters: the index on "Id" is complete before "id" throws, which lets the test
        // check that the earlier index survives.
        void RebuildIndex() override {
            RebuildIndexByField<int32_t>("Id");
            RebuildIndexByField<int32_t>("id");  // names are case-sensitive
        }
    } bad;
    try {
        // An exception from RebuildIndex leaves LoadFromString and reaches the caller; it is not
        // turned into a log line.
        bad.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\n");
        FAIL() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Field [id] not found");
    }
    // The rows of that load stay, and so does the index built before the failure.
    EXPECT_EQ(bad.Records().size(), 1u);
    EXPECT_NE(bad.GetRecordByIndex<int32_t>("Id", 1), nullptr);

    RowTable table;
    table.LoadFromString(std::string(kHeader) + "1\ta\tAlpha\t1\t0\n");
    // An existing index asked with another key type throws instead of answering null, even for
    // int64_t against int32_t: there is no widening of keys.
    EXPECT_THROW(table.GetRecordByIndex<int64_t>("Id", 1), std::bad_cast);
    EXPECT_THROW(table.GetRecordsByIndex("Name", 1), std::bad_cast);
    // Rebuilding an indexed field with the wrong type must fail before the old index is replaced.
    EXPECT_THROW(table.RebuildIndexByField<std::string>("Id"), std::bad_cast);
    EXPECT_NE(table.GetRecordByIndex<int32_t>("Id", 1), nullptr);  // the failed rebuild changed nothing
}
