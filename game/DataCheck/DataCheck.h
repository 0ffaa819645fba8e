// The data check: what the loader forgave in the 47 game tables and their cross-table rules, each
// finding placed by file, line and column.
#pragma once

#include <string>
#include <vector>

namespace Vantor {

// One finding. Line is the line of the table's file (the header is line 1); 0 means the table as a
// whole. Column is empty when the finding is about a whole line or table.
struct DataViolation {
    std::string File;  // the source the table was loaded from: "config/ConfigBattle.txt"
    size_t Line = 0;
    std::string Column;
    std::string Message;

    // "config/ConfigBattle.txt line 12 column NormalIds: enemy "Zombie99" not in ConfigEnemy"
    std::string ToString() const;
};

// What LoadAndRun found.
struct DataCheckReport {
    std::vector<DataViolation> Forgiven;    // what the table loads forgave or refused, from their own records
    std::vector<std::string> LoadErrors;    // other error lines written while the tables loaded
    std::vector<DataViolation> Violations;  // broken cross-table rules

    bool Passed() const { return Forgiven.empty() && LoadErrors.empty() && Violations.empty(); }
    // One line per finding, then a summary line.
    std::vector<std::string> Lines() const;
};

// Checks the tables that ConfigManager holds now (call ConfigManager::Init first). A table that was
// never loaded counts as empty. Main thread only; reads the tables, changes nothing.
class DataCheck {
  public:
    // The cross-table rules, by area: battle, days, menu.
    std::vector<DataViolation> Run();

    // What each table's loads forgave or refused, in load order of the tables.
    static std::vector<DataViolation> LoadFindings();

    // ConfigManager::Init with its other error lines captured, then LoadFindings and Run.
    static DataCheckReport LoadAndRun();
};

}  // namespace Vantor
