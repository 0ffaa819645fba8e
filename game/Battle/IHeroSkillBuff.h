// IHeroSkillBuff: an upgrade of one hero skill; it changes the skill and everything the skill fires.
#pragma once

#include <memory>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Buff;
class Explosion;
class HeroSkill;
class Projectile;
struct ConfigHeroSkillBuffRecord;

class IHeroSkillBuff {
  public:
    virtual ~IHeroSkillBuff() = default;

    HeroSkillBuffId Id = HeroSkillBuffId::None;
    HeroSkillId SkillId = HeroSkillId::None;
    int32_t Stackable = 0;  // most copies of this id on one skill; 0 no limit

    virtual void ApplyToSkill(HeroSkill& skill) = 0;
    virtual void ApplyToProjectile(Projectile& projectile) = 0;
    virtual void ApplyToExplosion(Explosion& explosion) = 0;
    virtual void ApplyToBuff(Buff& buff) = 0;
    virtual void ApplyToChildProjectile(Projectile& projectile) = 0;

    // A HeroSkillBuff with every column of the row; none without a row.
    static std::shared_ptr<IHeroSkillBuff> Create(const ConfigHeroSkillBuffRecord* record);
};

}  // namespace Vantor
