// The battle tables: waves and their enemies, battle days, units, skills, buffs, projectiles and explosions.
#pragma once

#include "game/DataCheck/DataCheckArea.h"

namespace Vantor {

// The battle area of the data check.
class BattleDataCheck : public DataCheckArea {
  public:
    using DataCheckArea::DataCheckArea;
    void Run();

  private:
    void CheckBattles();
    void CheckBattleDays();
    void CheckUnits();
    void CheckWeapons();
};

}  // namespace Vantor
