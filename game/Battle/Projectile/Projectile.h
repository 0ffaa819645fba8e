// Projectile: a pooled shot flying from an attacker's shoot point toward an enemy's aim point; it deals
// its packages on contact, while flying or at its end, and may leave an explosion and a ring of child
// projectiles.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/BattleObject.h"
#include "game/Battle/DPSDamage.h"
#include "game/Battle/Damage.h"
#include "game/Battle/DamageValue.h"
#include "game/Battle/Projectile/ProjectileChildExplose.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Enemy;
class ProjectileAttackArea;
class ProjectileMove;
class ProjectileSound;
class Unit;

class Projectile : public BattleObject {
  public:
    enum class State : int32_t { Setup = 0, Moving = 1, Remove = 2 };

    // Template-set.
    Vantor::ProjectileId _id = Vantor::ProjectileId::None;
    float _explosionTimeGap = 0;  // seconds: shift of the explosion against the end of life
    engine::Ref<ProjectileMove> _moveComp;
    engine::Ref<ProjectileAttackArea> _attackArea;
    engine::Ref<ProjectileSound> _sound;  // may be absent

    // A new flight from `pool` (the steps in order: place, base stats, clocks, mover, skill upgrades,
    // Moving).
    void Init(Orvik::ZunObjectPool<Projectile>* pool, Unit* by, Unit* target, engine::Vector3 startPos,
              engine::Vector3 targetPos, DamageValue damageValue, HeroSkillId skillId, bool isChild);
    // The kind's table row; without a row the previous values stay.
    void SetupBaseStat();
    // The upgrades of by's skills of the kept skill id, in list order (the child form for children).
    void ApplySkillBuff(bool isChild);
    void UpdateDt(float dt) override;
    void UpdateTimeLife();
    void Moving(float dt);
    // The end: explosion and ring (once), the end package, back to the pool.
    void Remove();
    void Explose();
    // An enemy entered the attack area.
    void DamageWhenCollider(Enemy* enemy);
    // Leaving the field ends the flight where it is: a projectile in the pool is in Setup.
    void OnDisable() override;

    Vantor::ProjectileId Id() const { return _id; }
    Vantor::ExplosionId ExplosionId() const { return _explosionId; }
    void SetExplosionId(Vantor::ExplosionId id) { _explosionId = id; }
    float Duration() const { return _timeLife; }
    void SetDuration(float seconds) { _timeLife = seconds; }
    int32_t Penetration() const { return _penetration; }
    void SetPenetration(int32_t n) { _penetration = n; }
    float KnockBack() const { return _knockBack; }
    void SetKnockBack(float force) { _knockBack = force; }
    Damage& InstantDamage() { return _instantDamage; }
    DPSDamage& DpsDamage() { return _dpsDamage; }
    ProjectileChildExplose& ChildExplose() { return _childExplose; }
    ProjectileMove* MoveComp() const;
    Unit* By() const;
    Unit* Target() const;
    engine::Vector3 StartPos() const { return _startPos; }
    engine::Vector3 TargetPos() const { return _targetPos; }
    State GetState() const { return _state; }
    HeroSkillId SkillId() const { return _skillId; }
    const std::shared_ptr<DamageValue>& SharedDamageValue() const { return _damageValue; }
    float Time() const { return _time; }
    float PenetrationCount() const { return _penetrationCount; }
    bool IsExplosed() const { return _isExplosed; }
    bool DealDPS() const { return _dealDPS; }
    bool DealWhenCol() const { return _dealWhenCol; }
    bool DealWhenEnd() const { return _dealWhenEnd; }
    // The length of the tick being flown, which the mover steps by.
    float FrameTime() const { return _frameTime; }

  private:
    Vantor::ExplosionId _explosionId = Vantor::ExplosionId::None;
    float _timeLife = 0;
    int32_t _penetration = 0;
    float _knockBack = 0;
    Damage _instantDamage;
    DPSDamage _dpsDamage;
    bool _dealDPS = false;
    bool _dealWhenCol = false;
    bool _dealWhenEnd = false;
    ProjectileChildExplose _childExplose;
    Orvik::ZunObjectPool<Projectile>* _pool = nullptr;
    engine::Ref<Unit> _by;
    engine::Ref<Unit> _target;
    engine::Vector3 _startPos{};
    engine::Vector3 _targetPos{};
    std::shared_ptr<DamageValue> _damageValue;
    State _state = State::Setup;
    float _time = 0;
    float _penetrationCount = 0;
    HeroSkillId _skillId = HeroSkillId::None;
    bool _isExplosed = false;
    float _frameTime = 0;
};

}  // namespace Vantor
