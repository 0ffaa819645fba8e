// Battle test doubles: a unit that records what it shows and rolls a chosen crit number, and a plain
// battle object that records its ticks.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Battle/BattleObject.h"
#include "game/Battle/Unit.h"

namespace battletest {

struct Shown {
    double Damage;
    Vantor::DamageCritType Crit;
};

struct Effect {
    Vantor::VisualEffectId Id;
    float Duration;
};

// Ticks its buffs each battle tick, as enemies do.
class RecordingUnit : public Vantor::Unit {
  public:
    void UpdateDt(float dt) override { UpdateBuffs(dt); }
    void ShowDamageNumber(double damage, Vantor::DamageCritType crit) override {
        numbers.push_back({damage, crit});
    }
    void CreateEffect(Vantor::VisualEffectId id, float duration) override {
        effects.push_back({id, duration});
    }
    double RollCrit() override { return roll; }
    void TakeDamage(Vantor::DamageValue hit, engine::Vector3 knockBack) override {
        pushes.push_back(knockBack);
        Unit::TakeDamage(hit, knockBack);
    }

    double roll = 0.5;
    std::vector<Shown> numbers;
    std::vector<Effect> effects;
    std::vector<engine::Vector3> pushes;
};

class Probe : public Vantor::BattleObject {
  public:
    void UpdateDt(float dt) override {
        if (log) log->push_back(name);
        lastDt = dt;
        if (onTick) onTick();
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onTick;
    float lastDt = -1;
};

}  // namespace battletest
