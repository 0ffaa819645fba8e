// The common part of the data check's areas: where findings go, rows placed by file line, shared rules.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/DataCheck/DataCheck.h"

namespace Vantor {

// Base of the battle, day and menu checks. Rules name a table ("ConfigBattle") and a row, the record's
// position in the table's Records from 1 (0: the table as a whole); Add turns the row into the line of
// the file the record was read from, so dropped or skipped rows never shift the lines reported.
class DataCheckArea {
  public:
    DataCheckArea(std::vector<DataViolation>& out, const std::vector<int>& chapters)
        : _chapters(chapters), _out(out) {}

    void Add(std::string_view table, int row, std::string column, std::string message);

    // "text" in quotes, a long text shortened.
    static std::string Quote(std::string_view text);
    // The shortest text that reads back as v.
    static std::string Num(double v);
    static bool IsWhole(double v);
    // Without ASCII white space at either end.
    static std::string_view Trim(std::string_view text);
    // A chapter's last day: the DayMax of its last ConfigChapterDay row; 0 without rows.
    static int LastDay(int chapter);

    // The rows of a chapter in file order, each with its row (position from 1).
    template <class Record>
    static std::vector<std::pair<int, const Record*>> RowsOfChapter(const std::deque<Record>& records,
                                                                    int chapter) {
        std::vector<std::pair<int, const Record*>> rows;
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].Chapter == chapter) rows.emplace_back(static_cast<int>(i) + 1, &records[i]);
        return rows;
    }

    // The row (position from 1) of record in records, or 0.
    template <class Record>
    static int RowOf(const std::deque<Record>& records, const Record* record) {
        for (size_t i = 0; i < records.size(); ++i)
            if (&records[i] == record) return static_cast<int>(i) + 1;
        return 0;
    }

  protected:
    const std::vector<int>& _chapters;  // the chapters of ConfigChapterDay, rising

  private:
    std::vector<DataViolation>& _out;
};

}  // namespace Vantor
