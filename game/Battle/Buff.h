// Buff: a timed change on one unit (stat factors or damage over time), made from the buff tables.
#pragma once

#include <memory>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;
struct ConfigBuffStatRecord;

class Buff {
  public:
    virtual ~Buff() = default;

    BuffId Id{};
    float Dur = 0;  // seconds; 0 or less never expires
    VisualEffectId Effect = VisualEffectId::None;
    int32_t Stackable = 0;  // the most buffs of this id one unit holds; 0 or less: no limit

    // None, or an id without a row in either buff table, gives none. A damage-over-time row wins.
    static std::unique_ptr<Buff> Create(BuffId buffId, Unit* by);
    // The run-wide form: a stat buff of the record's damage bonuses only (no speed, no effect).
    static std::unique_ptr<Buff> Create(const ConfigBuffStatRecord* record);

    virtual void ApplyAdd(Unit& unit) = 0;
    virtual void ApplyRemove(Unit& unit) = 0;
    // Ages the buff by dt seconds of battle time.
    virtual void Update(Unit& unit, float dt);
    virtual bool IsExpired(const Unit& unit) const;
    virtual void AddBonus(float bonus);
    virtual void AddDuration(float d);

    float Time() const { return _time; }

  protected:
    float _time = 0;  // seconds run
};

}  // namespace Vantor
