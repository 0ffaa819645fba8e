// Explosion: the pooled area a projectile leaves behind; it hits the enemies inside once after a short
// delay, then again and again at its own pace until its life ends and it goes back to its pool.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/BattleObject.h"
#include "game/Battle/DPSDamage.h"
#include "game/Battle/Damage.h"
#include "game/Battle/DamageValue.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Enemy;
class ExplosionSound;
class HeroSkill;
class Unit;

class Explosion : public BattleObject {
  public:
    // Template-set.
    ExplosionId _id = ExplosionId::MortarExplosion;
    float _startTime = 0.1f;             // seconds before the instant package; 0 or less never deals it
    engine::Ref<ExplosionSound> _sound;  // may be absent

    // A new life from `pool` at `pos`: stats from the table row of the kind, the upgrades of `by`'s
    // skills of `skillId`, the scale set to the range. `damageValue` is the projectile's hit record,
    // shared with it and rewritten by every hit; without one the explosion deals nothing.
    void Init(Orvik::ZunObjectPool<Explosion>* pool, engine::Vector3 pos, Unit* by, Unit* target,
              std::shared_ptr<DamageValue> damageValue, HeroSkillId skillId);
    // Range 1; life time, both packages and both dealing flags from the kind's row. Without a row the
    // previous packages and life time stay.
    void SetupBaseStat();
    // Every skill of the attacker with the kept skill id upgrades this explosion, in list order.
    void ApplyHeroSkillBuffs();
    // Age, the instant package once its delay runs out, the repeating package at its pace, then the
    // end of life; nothing while not running.
    void UpdateDt(float dt) override;
    // `dmg` to every live enemy of the area in order of entry, all with the shared record, no push.
    void DamageDeal(Damage& dmg);

    // Enemy-tagged colliders only: entry appends, exit removes the first match.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Leaving the field empties the area: a new life starts with no one inside.
    void OnDisable() override;

    // What hero-skill upgrades change: both packages' factors and buffs, and the range (the scale is
    // set from it after the upgrades).
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    Damage& InstantDamage() { return _instantDamage; }
    DPSDamage& DpsDamage() { return _dpsDamage; }
    bool DealInstant() const { return _dealInstant; }
    bool DealDPS() const { return _dealDPS; }

    ExplosionId Id() const { return _id; }
    float LifeTime() const { return _lifeTime; }
    float Time() const { return _time; }
    bool IsInit() const { return _isInit; }
    HeroSkillId SkillId() const { return _skillId; }
    Unit* By() const;
    Unit* Target() const;
    const std::shared_ptr<DamageValue>& SharedDamageValue() const { return _damageValue; }
    // The enemies of the area that are still in the life they entered with, dead or alive.
    std::vector<Enemy*> LstTarget() const;

  protected:
    // How one of the attacker's hero skills upgrades this explosion: each of the skill's upgrades in
    // list order.
    virtual void ApplyHeroSkill(HeroSkill& skill);

  private:
    void ReturnToPool();

    float _lifeTime = 0;
    float _range = 1;
    Damage _instantDamage;
    DPSDamage _dpsDamage;
    bool _dealInstant = false;
    bool _dealDPS = false;
    std::shared_ptr<DamageValue> _damageValue;
    engine::Ref<Unit> _by;
    engine::Ref<Unit> _target;
    float _time = 0;
    bool _isInit = false;
    std::vector<engine::Ref<Enemy>> _lstTarget;
    Orvik::ZunObjectPool<Explosion>* _pool = nullptr;
    float _timeStartCD = 0;
    HeroSkillId _skillId = HeroSkillId::None;
};

}  // namespace Vantor
