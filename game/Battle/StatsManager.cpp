// StatsManager: placeholder bodies, replaced by the run's stat sheet.
#include "game/Battle/StatsManager.h"

#include "game/DaySystem/DaySystemManager.h"

namespace Vantor {

StatsManager::StatsManager(float baseDMG, float baseMaxHP, float currentHp, int32_t food, int32_t exp,
                           DaySystemManager* daySystem)
    : _daySystemManager(daySystem), _exp(exp), _food(food), _dmg(baseDMG), _maxHp(baseMaxHP), _currentHp(currentHp) {}

StatsManager::StatsManager(const StatManagerSaveModel& model, DaySystemManager* daySystem)
    : _daySystemManager(daySystem), _level(model.Level), _exp(model.Exp), _food(model.Food), _dmg(model.Dmg),
      _maxHp(model.MaxHp), _currentHp(model.CurrentHp) {}

float StatsManager::GetCurrentHP() const { return _currentHp < 0 ? 0 : _currentHp; }

std::shared_ptr<StatManagerSaveModel> StatsManager::GetSaveModel() const {
    auto m = std::make_shared<StatManagerSaveModel>();
    m->Level = _level;
    m->Exp = _exp;
    m->Food = _food;
    m->Dmg = _dmg;
    m->MaxHp = _maxHp;
    m->CurrentHp = _currentHp;
    return m;
}

}  // namespace Vantor
