// Unit: a battle object with hit points, a stat record and buffs; the base of everything that fights.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/Battle/BattleObject.h"
#include "game/Battle/Buff.h"
#include "game/Battle/DamageValue.h"
#include "game/Battle/UnitStat.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class HeroSkill;

class Unit : public BattleObject {
  public:
    Unit() = default;
    // A copy takes the scene-set fields only; stats, damage and buffs start anew.
    Unit(const Unit& other);
    ~Unit() override;

    // Scene-set.
    engine::Vector3 _effectScale{1, 1, 1};  // local scale of effects attached to the unit
    float _height = 1;                      // damage numbers rise from this height

    // Stores the id, then Reset.
    virtual void Init(std::string id);
    // A new stat record, no damage received, no buffs (dropped without being undone).
    virtual void Reset();
    // Refused when Stackable (above 0) buffs of its id are already held; else kept and applied.
    virtual void AddBuff(std::unique_ptr<Buff> buff);
    // Ticks every buff from the last to the first and removes (and undoes) the expired ones.
    virtual void UpdateBuffs(float dt);
    // Counts the hit times the damage-taken factor of its element; the base ignores knock-back.
    virtual void TakeDamage(DamageValue damageValue, engine::Vector3 knockBackVector);
    // The unit's hero skills of that id; none for every unit but the hero.
    virtual std::vector<HeroSkill*> GetLstHeroSkill(HeroSkillId skillId);
    // Lets the unit's skills of that id adjust a buff a damage package made; nothing without skills.
    virtual void ApplySkillsToBuff(HeroSkillId skillId, Buff& buff);

    // A visual effect on the unit through the scene's effect manager (none without one): `duration`
    // seconds, or the effect's own life time when it is 0 or less.
    virtual void CreateEffect(VisualEffectId effect, float duration);
    // The floating number of a hit taken, through the scene's damage-number manager (none without one).
    virtual void ShowDamageNumber(double damage, DamageCritType crit);

    // The world point projectiles aim at; the unit's position unless a kind marks its own point.
    virtual engine::Vector3 ProjectileTargetPoint() const;

    // A new hit by this unit: damage x final factor, crit rolled, rounded up.
    DamageValue GetDamageValue(DamageElement element);
    // The crit roll's uniform number in [0, 1]; tests may replace it.
    virtual double RollCrit();

    bool HasStat() const { return _stat != nullptr; }
    UnitStat* Stat() { return _stat.get(); }
    const UnitStat* Stat() const { return _stat.get(); }
    const std::string& Id() const { return _id; }
    engine::Vector3 EffectScale() const { return _effectScale; }
    float Height() const { return _height; }
    double DamageReceive() const { return _damageReceive; }
    const std::vector<std::unique_ptr<Buff>>& LstBuffs() const { return _lstBuffs; }

    double GetMaxHP() const;
    // May be below 0: hits are not clamped.
    double GetRemainHp() const;
    bool IsAlive() const;
    // 0..1: 0 below no hit points; a maximum of 0 or less reads as full while alive, else empty.
    float GetHpRatio() const;
    float GetSpeed() const;
    double GetAttackSpeed() const;
    float GetDamgeElementFactor(DamageElement e) const;
    float GetTakeDamgeElementFactor(DamageElement e) const;
    float GetFinalDamgeFactor(DamageElement e) const;
    float GetFinalTakeDamageFactor(DamageElement e) const;
    float GetCritRate() const;
    float GetCritDamage() const;

  protected:
    std::string _id;
    std::unique_ptr<UnitStat> _stat;  // none until Init
    double _damageReceive = 0;
    std::vector<std::unique_ptr<Buff>> _lstBuffs;

  private:
    const UnitStat& S() const;
};

}  // namespace Vantor
