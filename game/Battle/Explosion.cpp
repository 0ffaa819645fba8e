// Explosion: start, the area's contacts, the two damage packages and the return to the pool.
#include "game/Battle/Explosion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/HeroSkill.h"
#include "game/Battle/IHeroSkillBuff.h"
#include "game/Battle/Sound/ExplosionSound.h"
#include "game/Battle/Unit.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Runs an area of damage from Init until it goes back to its pool. Init loads the base stats, lets
// the attacker's upgrades change them and then sizes the object. The trigger callbacks keep the
// list of enemies inside, and UpdateDt sends the one-off and the repeating package to them through
// DamageDeal. _isInit gates the updates: Init sets it once the setup is done, and returning to the
// pool or being disabled clears it.
void Explosion::Init(Orvik::ZunObjectPool<Explosion>* pool, engine::Vector3 pos, Unit* by, Unit* target,
                     std::shared_ptr<DamageValue> damageValue, HeroSkillId skillId) {
    _pool = pool;
    _by = by;
    _target = target;
    _damageValue = std::move(damageValue);
    transform()->SetPosition(pos);
    _time = 0;
    _timeStartCD = _startTime;
    SetupBaseStat();
    _skillId = skillId;
    // Reads _by and _skillId, so both are set first; it also has to follow SetupBaseStat, which
    // would overwrite the upgrades.
    ApplyHeroSkillBuffs();
    transform()->SetLocalScale({_range, _range, _range});
    _isInit = true;
    if (ExplosionSound* sound = _sound.Get()) sound->Play();
}

void Explosion::SetupBaseStat() {
    // Reset before the row lookup, so a range upgraded in an earlier life does not carry over even
    // without a row.
    _range = 1;
    const ConfigExplosion* table = ConfigManager::Explosion();
    const ConfigExplosionRecord* row = table ? table->GetById(_id) : nullptr;
    if (row == nullptr) return;
    _lifeTime = row->LifeTime;
    // Starting from a new package drops the factor and buffs that upgrades changed in the object's
    // previous life.
    _instantDamage = Damage{};
    _instantDamage.DamageFactor = row->InstantDmg;
    _instantDamage.LstBuffIds = {row->InstantBuffId};
    _instantDamage.EffectId = row->InstantEffectId;
    _dpsDamage = DPSDamage{};
    _dpsDamage.DamageFactor = row->DPSDmg;
    _dpsDamage.LstBuffIds = {row->DPSBuffId};
    _dpsDamage.EffectId = row->DPSEffectId;
    _dpsDamage.DPS = row->DPS;
    _dealDPS = row->DealDPS;
    _dealInstant = row->DealInstant;
}

void Explosion::ApplyHeroSkillBuffs() {
    if (_skillId == HeroSkillId::None) return;
    Unit* by = _by.Get();
    if (by == nullptr) return;
    for (HeroSkill* skill : by->GetLstHeroSkill(_skillId))
        if (skill != nullptr) ApplyHeroSkill(*skill);
}

void Explosion::ApplyHeroSkill(HeroSkill& skill) {
    for (const auto& upgrade : skill.LstBuffs()) upgrade->ApplyToExplosion(*this);
}

void Explosion::UpdateDt(float dt) {
    if (!_isInit) return;
    _time += dt;
    // The countdown is also the once-only latch: from 0.1 with dt 0.04 it goes 0.06, 0.02, -0.02,
    // deals on the third tick and then fails this test.
    if (_dealInstant && _timeStartCD > 0) {
        _timeStartCD -= dt;
        if (_timeStartCD <= 0) DamageDeal(_instantDamage);
    }
    if (_dealDPS && _dpsDamage.Update(dt)) DamageDeal(_dpsDamage);
    // Checked after the dealing, so a package due on the last tick still hits.
    if (_time >= _lifeTime) ReturnToPool();
}

void Explosion::DamageDeal(Damage& dmg) {
    if (!_damageValue) return;
    // A kill sends the enemy back to its pool, which reports its exit and edits the list: work on a copy.
    const std::vector<Enemy*> targets = LstTarget();
    const engine::Vector3 origin = transform()->position();
    for (Enemy* enemy : targets) {
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        dmg.Apply(_by.Get(), enemy, *_damageValue, origin, 0, _skillId);
    }
}

void Explosion::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Enemy* enemy = Enemy::OfCollider(other)) _lstTarget.emplace_back(enemy);
}

void Explosion::OnTriggerExit2D(engine::Collider2D* other) {
    Enemy* enemy = Enemy::OfCollider(other);
    if (enemy == nullptr) return;
    // One exit removes one entry, so an enemy that entered twice stays listed until its second
    // exit. Entries of an earlier life read as null and match nothing; they stay until OnDisable
    // clears the list.
    const auto it = std::find_if(_lstTarget.begin(), _lstTarget.end(),
                                 [enemy](const engine::Ref<Enemy>& r) { return r.Get() == enemy; });
    if (it != _lstTarget.end()) _lstTarget.erase(it);
}

void Explosion::OnDisable() {
    _isInit = false;
    _lstTarget.clear();
    BattleObject::OnDisable();
}

Unit* Explosion::By() const {
    return _by.Get();
}

Unit* Explosion::Target() const {
    return _target.Get();
}

std::vector<Enemy*> Explosion::LstTarget() const {
    std::vector<Enemy*> list;
    for (const auto& r : _lstTarget)
        if (Enemy* e = r.Get()) list.push_back(e);
    return list;
}

void Explosion::ReturnToPool() {
    _isInit = false;
    if (_pool != nullptr)
        _pool->Remove(this);
    else
        gameObject()->SetActive(false);
}

}  // namespace Vantor
