// The main-menu tables: levels, talents, ranks, milestones, equipment, rewards and item types.
#pragma once

#include "game/DataCheck/DataCheckArea.h"

namespace Vantor {

// The menu area of the data check.
class MenuDataCheck : public DataCheckArea {
  public:
    using DataCheckArea::DataCheckArea;
    void Run();

  private:
    void CheckProgressTables();
    void CheckEquipment();
    void CheckRewards();
};

}  // namespace Vantor
