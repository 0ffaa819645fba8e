// The day-system tables: chapter plan, odds, day and choice events, wheels, food and dialogs.
#pragma once

#include "game/DataCheck/DataCheckArea.h"

namespace Vantor {

// The days area of the data check.
class DayDataCheck : public DataCheckArea {
  public:
    using DataCheckArea::DataCheckArea;
    void Run();

  private:
    void CheckChapterPlan();
    void CheckOddsTables();
    void CheckDayEvents();
    void CheckChoiceEvents();
    void CheckWheels();
    void CheckFood();
    void CheckDialogs();
};

}  // namespace Vantor
