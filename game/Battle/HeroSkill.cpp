// HeroSkill: the table values, the cooldown and the burst of volleys.
#include "game/Battle/HeroSkill.h"

#include "game/Battle/Hero.h"
#include "game/Battle/IHeroSkillBuff.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {

HeroSkill::HeroSkill(HeroSkillId id, Hero* hero, float timer) : Id(id), _hero(hero), _timer(timer) {
    SetupBase();
}

void HeroSkill::SetupBase() {
    const ConfigHeroSkill* table = ConfigManager::HeroSkill();
    const ConfigHeroSkillRecord* row = table ? table->GetBySkill(Id) : nullptr;
    if (row == nullptr) return;
    ProjectileId = row->ProjectileId;
    DamageElement = row->DamageElement;
    Cooldown = row->Cooldown;
    ProjectileNumber = row->ProjectileNumber;
    _bulletLimit = row->BulletLimit;
}

// A volley of a burst waits 1 / attack speed after the previous one (or the use); a volley that found
// no enemy lowers nothing, so the burst waits for targets. An attack speed of 0 or less stalls it.
void HeroSkill::Update(float dt) {
    _timer += dt;
    if (_bulletCountdown <= 0) {
        if (_timer >= Cooldown) {
            Apply();
            _timer = 0;
        }
        return;
    }
    Hero* hero = By();
    if (hero == nullptr) return;
    const double speed = hero->GetAttackSpeed();
    if (!(speed > 0) || 1.0 / speed > _timer) return;
    _bulletCountdown -= hero->ShotSkill(ProjectileId, Id, DamageElement, ProjectileNumber);
    _timer = 0;
}

void HeroSkill::Apply() {
    if (_bulletLimit <= 0) {
        if (Hero* hero = By()) hero->ShotSkill(ProjectileId, Id, DamageElement, ProjectileNumber);
        return;
    }
    _bulletCountdown = _bulletLimit;
}

void HeroSkill::AddBuff(std::shared_ptr<IHeroSkillBuff> buff) {
    if (!buff) return;
    if (buff->Stackable > 0) {
        int32_t count = 0;
        for (const auto& held : _lstBuffs)
            if (held->Id == buff->Id && ++count >= buff->Stackable) return;
    }
    _lstBuffs.push_back(buff);
    buff->ApplyToSkill(*this);
}

// A cooldown of 0 or less reads as ready.
float HeroSkill::GetCooldownRatio() const {
    return Cooldown > 0 ? _timer / Cooldown : 1.f;
}

float HeroSkill::GetRemainingCooldown() const {
    return Cooldown - _timer;
}

Hero* HeroSkill::By() const {
    return _hero.Get();
}

}  // namespace Vantor
