// Projectile: launch, flight, contacts, the end effects and the return to the pool.
#include "game/Battle/Projectile/Projectile.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/HeroSkill.h"
#include "game/Battle/IHeroSkillBuff.h"
#include "game/Battle/Projectile/ProjectileAttackArea.h"
#include "game/Battle/Projectile/ProjectileMove.h"
#include "game/Battle/Sound/ProjectileSound.h"
#include "game/Battle/Unit.h"
#include "game/Battle/VantorExplosionManager.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigProjectile.h"

namespace Vantor {

// Runs one flight of a reused object as a small state machine. Init loads the launch and sets
// Moving; UpdateDt then checks the life time, deals timed damage and lets the mover fly. A spent
// life, a finished move or the last allowed hit only sets the Remove state, and Remove() does the
// end work at the next state check: explosion first, then end damage, then back to the pool in
// Setup. Contacts come in through DamageWhenCollider and count only while Moving.
void Projectile::Init(Orvik::ZunObjectPool<Projectile>* pool, Unit* by, Unit* target,
                      engine::Vector3 startPos, engine::Vector3 targetPos, DamageValue damageValue,
                      HeroSkillId skillId, bool isChild) {
    _pool = pool;
    _by = by;
    _target = target;
    transform()->SetPosition(startPos);
    _startPos = startPos;
    _targetPos = targetPos;
    _damageValue = std::make_shared<DamageValue>(damageValue);
    // A pooled object starts a new life at every launch: its parts follow the current one.
    ProjectileMove* mover = _moveComp.Get();
    if (mover != nullptr) mover->_projectile = this;
    if (ProjectileAttackArea* area = _attackArea.Get()) {
        area->_projectile = this;
        area->Clear();
        // A jump from where the pool left it: nothing on the way counts as touched.
        for (engine::Collider2D* collider : area->gameObject()->GetComponents<engine::Collider2D>())
            collider->ResetSweep();
    }
    // The row is reloaded before the upgrades are applied below, because they add to what they
    // find. A factor of 1 with a bonus of 0.5 gives 1.5 at each launch; without the reload the
    // second launch would start from 1.5 and reach 2.
    SetupBaseStat();
    _isExplosed = false;
    _time = 0;
    _penetrationCount = 0;
    _frameTime = 0;
    if (mover != nullptr) mover->Init();
    _skillId = skillId;
    ApplySkillBuff(isChild);
    _state = State::Moving;
    if (ProjectileSound* sound = _sound.Get()) sound->PlayStart();
}

void Projectile::SetupBaseStat() {
    const ConfigProjectile* table = ConfigManager::Projectile();
    const ConfigProjectileRecord* row = table ? table->GetById(_id) : nullptr;
    if (row == nullptr) return;
    _explosionId = row->ExplosionId;
    _timeLife = row->TimeLife;
    _penetration = row->Penetration;
    _knockBack = row->KnockBack;
    _childExplose = ProjectileChildExplose{};
    _childExplose.Id = row->ChildId;
    _childExplose.Number = row->ChildCount;
    _instantDamage = Damage{};
    _instantDamage.DamageFactor = row->InstantDmg;
    _instantDamage.EffectId = row->InstantEffectId;
    // Assigning the whole list drops the buff ids that upgrades added for the previous flight.
    _instantDamage.LstBuffIds = {row->InstantBuffId};
    _dpsDamage = DPSDamage{};
    _dpsDamage.DamageFactor = row->DPSDmg;
    _dpsDamage.EffectId = row->DPSEffectId;
    _dpsDamage.LstBuffIds = {row->DPSBuffId};
    _dpsDamage.DPS = row->DPS;
    _dealDPS = row->DealDPS;
    _dealWhenCol = row->DealCol;
    _dealWhenEnd = row->DealEnd;
}

void Projectile::ApplySkillBuff(bool isChild) {
    if (_skillId == HeroSkillId::None) return;
    Unit* by = _by.Get();
    if (by == nullptr) return;
    // Upgrades are read at launch only, so one gained later does not touch a projectile already in
    // flight.
    for (HeroSkill* skill : by->GetLstHeroSkill(_skillId)) {
        if (skill == nullptr) continue;
        for (const auto& buff : skill->LstBuffs()) {
            if (!buff) continue;
            if (isChild)
                buff->ApplyToChildProjectile(*this);
            else
                buff->ApplyToProjectile(*this);
        }
    }
}

void Projectile::UpdateDt(float dt) {
    _time += dt;
    UpdateTimeLife();
    if (_state == State::Remove)
        Remove();
    else if (_state == State::Moving)
        Moving(dt);
}

void Projectile::UpdateTimeLife() {
    // A life of 0 or less means no time limit.
    if (_state != State::Moving || !(_timeLife > 0)) return;
    // With a life of 3 and a gap of -0.5 the explosion goes off at 2.5 while the flight goes on
    // until 3. Remove() then calls Explose again, and the flag there turns that call into a no-op.
    if (_time >= _timeLife + _explosionTimeGap) Explose();
    if (_time >= _timeLife) _state = State::Remove;
}

void Projectile::Moving(float dt) {
    _frameTime = dt;
    if (_dealDPS && _dpsDamage.Update(dt) && _damageValue) {
        ProjectileAttackArea* area = _attackArea.Get();
        // With an attack area, its own list is hit and the single target is ignored, even when the
        // list is empty.
        if (area != nullptr)
            _dpsDamage.Apply(_by.Get(), area->LstTarget(), *_damageValue, _startPos, _knockBack, _skillId);
        else if (Unit* target = _target.Get())
            _dpsDamage.Apply(_by.Get(), target, *_damageValue, _startPos, _knockBack, _skillId);
    }
    ProjectileMove* mover = _moveComp.Get();
    // The state is read again because the damage above could have ended the flight.
    if (mover != nullptr && _state == State::Moving && mover->Move()) _state = State::Remove;
}

void Projectile::Remove() {
    // A second call after the object went back does nothing, so it cannot enter the pool twice.
    if (_state == State::Setup) return;
    Explose();
    if (_dealWhenEnd && _damageValue) {
        ProjectileAttackArea* area = _attackArea.Get();
        if (area != nullptr)
            _instantDamage.Apply(_by.Get(), area->LstTarget(), *_damageValue, _startPos, _knockBack,
                                 _skillId);
        else if (Unit* target = _target.Get())
            _instantDamage.Apply(_by.Get(), target, *_damageValue, _startPos, _knockBack, _skillId);
    }
    if (ProjectileSound* sound = _sound.Get()) sound->PlayEnd();
    _state = State::Setup;
    if (_pool != nullptr)
        _pool->Remove(this);
    else
        gameObject()->SetActive(false);
}

void Projectile::Explose() {
    if (_isExplosed) return;
    _isExplosed = true;
    const engine::Vector3 position = transform()->position();
    if (_explosionId != Vantor::ExplosionId::None && VantorExplosionManager::IsInstanceValid())
        VantorExplosionManager::Instance()->CreateExplosion(_explosionId, position, _by.Get(), _target.Get(),
                                                            _damageValue, _skillId);
    // The ring is fired even when there is no explosion id or no explosion manager.
    _childExplose.ShootProjectiles(position, _by.Get(), _skillId);
}

void Projectile::DamageWhenCollider(Enemy* enemy) {
    if (enemy == nullptr || _state != State::Moving || !_dealWhenCol || !_damageValue) return;
    if (_penetration > 0 && _penetrationCount >= static_cast<float>(_penetration)) return;
    _instantDamage.Apply(_by.Get(), enemy, *_damageValue, _startPos, _knockBack, _skillId);
    if (ProjectileSound* sound = _sound.Get()) sound->PlayHit();
    // With a penetration of 2 the first hit raises the count to 1 and the second to 2, which ends
    // the flight; a third contact before the next tick is refused by the state test at the top. At
    // 0 or less nothing is counted and hits are unlimited.
    if (_penetration > 0) {
        _penetrationCount += 1;
        if (_penetrationCount >= static_cast<float>(_penetration)) _state = State::Remove;
    }
}

void Projectile::OnDisable() {
    // An object switched off in mid-flight ends here without explosion or end damage, and a later
    // Remove() returns at its first line.
    _state = State::Setup;
    BattleObject::OnDisable();
}

ProjectileMove* Projectile::MoveComp() const {
    return _moveComp.Get();
}

Unit* Projectile::By() const {
    return _by.Get();
}

Unit* Projectile::Target() const {
    return _target.Get();
}

}  // namespace Vantor
