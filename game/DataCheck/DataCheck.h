// The data check: cross-table rules of the 47 loaded game tables, each broken rule named by table, row
// and column.
#pragma once

#include <string>
#include <vector>

namespace Vantor {

// One broken rule. Row counts the table's data rows from 1 (the header is not a row); 0 means the
// table as a whole. Column is empty when the rule is about a whole row or table.
struct DataViolation {
    std::string Table;  // "ConfigBattle"
    int Row = 0;
    std::string Column;
    std::string Message;

    // "ConfigBattle row 12 column NormalIds: enemy "Zombie99" not in ConfigEnemy"
    std::string ToString() const;
};

// What LoadAndRun found: the error lines written while the tables loaded, and the broken rules.
struct DataCheckReport {
    std::vector<std::string> LoadErrors;
    std::vector<DataViolation> Violations;

    bool Passed() const { return LoadErrors.empty() && Violations.empty(); }
};

// Checks the tables that ConfigManager holds now (call ConfigManager::Init first). A table that was
// never loaded counts as empty. Main thread only; reads the tables, changes nothing.
class DataCheck {
  public:
    std::vector<DataViolation> Run();

    // ConfigManager::Init with its error lines captured, then Run.
    static DataCheckReport LoadAndRun();

  private:
    void Add(std::string table, int row, std::string column, std::string message);

    void CheckTablesHaveRows();
    void CheckChapterPlan();
    void CheckOddsTables();
    void CheckBattles();
    void CheckBattleDays();
    void CheckUnits();
    void CheckWeapons();
    void CheckDayEvents();
    void CheckChoiceEvents();
    void CheckWheels();
    void CheckFood();
    void CheckProgressTables();
    void CheckEquipment();
    void CheckRewards();
    void CheckDialogs();

    std::vector<int> _chapters;  // the chapters of ConfigChapterDay, rising
    std::vector<DataViolation> _violations;
};

}  // namespace Vantor
