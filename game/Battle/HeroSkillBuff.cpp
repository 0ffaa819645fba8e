// HeroSkillBuff: the row's columns and what each bonus changes.
#include "game/Battle/HeroSkillBuff.h"

#include "game/Battle/Buff.h"
#include "game/Battle/Explosion.h"
#include "game/Battle/HeroSkill.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Config/ConfigHeroSkillBuff.h"

namespace Vantor {

// Turns one table row into an upgrade object and applies its bonuses to whatever the caller hands
// in. The skill is changed once, when the upgrade is attached, while projectiles are changed at
// each launch, after Projectile::SetupBaseStat. Additive bonuses from several upgrades sum, the
// factors on life time and range multiply, and an id that is set outright comes from the last
// upgrade in the list that has one.
std::shared_ptr<IHeroSkillBuff> IHeroSkillBuff::Create(const ConfigHeroSkillBuffRecord* record) {
    if (record == nullptr) return nullptr;
    return std::make_shared<HeroSkillBuff>(*record);
}

HeroSkillBuff::HeroSkillBuff(const ConfigHeroSkillBuffRecord& r)
    : ProjectileDmgBonus(r.ProjectileDmgBonus),
      ProjectileDuration(r.ProjectileDuration),
      ExplosionAdd(r.ExplosionAdd),
      ExplosionDmgBonus(r.ExplosionDmgBonus),
      ExplosionRangeBonus(r.ExplosionRangeBonus),
      ProjectileNumberBonus(r.ProjectileCountBonus),
      Penetration(r.Penetration),
      ExplosionBuffAdd(r.ExplosionBuffAdd),
      ProjectileBuffAdd(r.ProjectileBuffAdd),
      KnockbackBonus(r.KnockbackBonus),
      ProjectileChildId(r.ProjectileChildId),
      ProjectileChildAdd(r.ProjectileChildAdd),
      ChildProjectileDmgBonus(r.ProjectileChildDmgBonus),
      DmgBuffId(r.DmgBuffId),
      DmgBuffBonus(r.DmgBuffBonus),
      DmgBuffDurAdd(r.DmgBuffDurAdd) {
    // These fields belong to the base class, so the initializer list above cannot set them.
    Id = r.Id;
    SkillId = r.SkillId;
    Stackable = r.Stackable;
}

void HeroSkillBuff::ApplyToSkill(HeroSkill& skill) {
    if (ProjectileNumberBonus != 0) skill.ProjectileNumber += ProjectileNumberBonus;
}

void HeroSkillBuff::ApplyToProjectile(Projectile& p) {
    if (ProjectileDmgBonus != 0) {
        p.InstantDamage().DamageFactor += ProjectileDmgBonus;
        p.DpsDamage().DamageFactor += ProjectileDmgBonus;
    }
    // Upgrades compound: a life of 4 seconds with 0.5 applied twice goes to 6, then 9. A life of
    // 0, which means no time limit, stays 0.
    if (ProjectileDuration != 0) p.SetDuration(p.Duration() * (1 + ProjectileDuration));
    if (ExplosionAdd != Vantor::ExplosionId::None) p.SetExplosionId(ExplosionAdd);
    if (Penetration != 0) p.SetPenetration(p.Penetration() + Penetration);
    if (KnockbackBonus != 0) p.SetKnockBack(p.KnockBack() + KnockbackBonus);
    // The id replaces the child kind, while the number adds to what is there: 2 children from the
    // row and an add of 3 make 5.
    if (ProjectileChildId != ProjectileId::None) {
        p.ChildExplose().Id = ProjectileChildId;
        p.ChildExplose().Number += ProjectileChildAdd;
    }
    if (ProjectileBuffAdd != BuffId::None) {
        p.InstantDamage().AddBuffId(ProjectileBuffAdd);
        p.DpsDamage().AddBuffId(ProjectileBuffAdd);
    }
}

void HeroSkillBuff::ApplyToExplosion(Explosion& e) {
    if (ExplosionDmgBonus != 0) {
        e.InstantDamage().DamageFactor += ExplosionDmgBonus;
        e.DpsDamage().DamageFactor += ExplosionDmgBonus;
    }
    if (ExplosionRangeBonus != 0) e.SetRange(e.Range() * (1 + ExplosionRangeBonus));
    if (ExplosionBuffAdd != BuffId::None) {
        e.InstantDamage().AddBuffId(ExplosionBuffAdd);
        e.DpsDamage().AddBuffId(ExplosionBuffAdd);
    }
}

void HeroSkillBuff::ApplyToBuff(Buff& b) {
    // The None test keeps an upgrade without a damage buff from matching a buff whose id is also
    // None.
    if (DmgBuffId == BuffId::None || b.Id != DmgBuffId) return;
    b.AddBonus(DmgBuffBonus);
    b.AddDuration(DmgBuffDurAdd);
}

void HeroSkillBuff::ApplyToChildProjectile(Projectile& p) {
    if (ChildProjectileDmgBonus == 0) return;
    p.InstantDamage().DamageFactor += ChildProjectileDmgBonus;
    p.DpsDamage().DamageFactor += ChildProjectileDmgBonus;
}

}  // namespace Vantor
