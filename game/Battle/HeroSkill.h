// HeroSkill: one of the hero's skills; it waits out its cooldown, then fires one volley or a burst of
// volleys paced by the hero's attack speed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Hero;
class IHeroSkillBuff;

class HeroSkill {
  public:
    // `timer` is the starting time since the last use (the row's cooldown: fires on the first tick).
    HeroSkill(HeroSkillId id, Hero* hero, float timer);
    virtual ~HeroSkill() = default;

    HeroSkillId Id = HeroSkillId::None;
    float Cooldown = 0;
    Vantor::ProjectileId ProjectileId = Vantor::ProjectileId::None;
    Vantor::DamageElement DamageElement = Vantor::DamageElement::None;
    int32_t ProjectileNumber = 1;

    // The table row's values; a missing row leaves ProjectileId None and ProjectileNumber 1.
    void SetupBase();
    // One combat tick.
    void Update(float dt);
    // The use: one volley at once, or the start of a burst of _bulletLimit projectiles.
    virtual void Apply();
    // Refused past Stackable copies of its id; else kept and applied to the skill.
    void AddBuff(std::shared_ptr<IHeroSkillBuff> buff);

    float GetCooldownRatio() const;
    float GetRemainingCooldown() const;
    float GetTimer() const { return _timer; }
    int32_t BulletCount() const { return _bulletCountdown; }
    int32_t BulletLimit() const { return _bulletLimit; }
    Hero* By() const;
    const std::vector<std::shared_ptr<IHeroSkillBuff>>& LstBuffs() const { return _lstBuffs; }

  private:
    engine::Ref<Hero> _hero;
    int32_t _bulletLimit = 0;
    float _timer = 0;
    int32_t _bulletCountdown = 0;
    std::vector<std::shared_ptr<IHeroSkillBuff>> _lstBuffs;
};

}  // namespace Vantor
