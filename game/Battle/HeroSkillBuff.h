// HeroSkillBuff: the upgrade of a hero skill made from one ConfigHeroSkillBuff row; each non-zero bonus
// changes the skill, its projectiles, child projectiles, explosions or damage buffs.
#pragma once

#include "game/Battle/IHeroSkillBuff.h"

namespace Vantor {

class HeroSkillBuff : public IHeroSkillBuff {
  public:
    float ProjectileDmgBonus = 0;
    float ProjectileDuration = 0;  // life time x (1 + this)
    Vantor::ExplosionId ExplosionAdd = Vantor::ExplosionId::None;
    float ExplosionDmgBonus = 0;
    float ExplosionRangeBonus = 0;  // range x (1 + this)
    int32_t ProjectileNumberBonus = 0;
    int32_t Penetration = 0;
    BuffId ExplosionBuffAdd = BuffId::None;
    BuffId ProjectileBuffAdd = BuffId::None;
    float KnockbackBonus = 0;
    ProjectileId ProjectileChildId = ProjectileId::None;
    int32_t ProjectileChildAdd = 0;
    float ChildProjectileDmgBonus = 0;
    BuffId DmgBuffId = BuffId::None;
    float DmgBuffBonus = 0;
    float DmgBuffDurAdd = 0;  // seconds

    explicit HeroSkillBuff(const ConfigHeroSkillBuffRecord& record);

    void ApplyToSkill(HeroSkill& skill) override;
    void ApplyToProjectile(Projectile& projectile) override;
    void ApplyToExplosion(Explosion& explosion) override;
    void ApplyToBuff(Buff& buff) override;
    void ApplyToChildProjectile(Projectile& projectile) override;
};

}  // namespace Vantor
