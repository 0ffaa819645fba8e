// Hero: the player's gunner on the shelter. It fires only through its hero skills, and idles with
// random rest animations out of combat.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Battle/AttackerUnit.h"
#include "game/Battle/HeroSkill.h"

namespace Vantor {

class HeroRenderer2;

class Hero : public AttackerUnit {
  public:
    Hero() = default;
    // A copy takes the scene-set fields only; skills start empty.
    Hero(const Hero& other);
    ~Hero() override;

    // Scene-set.
    float _timeChangeAnimWhenRest = 5;  // seconds between rest animations out of combat
    std::vector<std::string> _lstRestAnim;

    // A new stat record with the run's damage and the hero's attack speed, plus the equipment perks
    // when the player's data is ready. The skills are kept.
    void Setup(double damage);
    // Ignored without a table row. A skill of that id already held is replaced, keeping its timer;
    // its upgrades go with it. A new skill fires on its first combat tick.
    void AddSkill(HeroSkillId skillId);
    void RemoveSkill(HeroSkill* skill);
    // One upgrade object from its row, given to every skill of the row's skill id.
    void AddSkillBuff(HeroSkillBuffId skillBuffId);
    std::vector<HeroSkill*> GetLstHeroSkill(HeroSkillId skillId) override;
    // Every upgrade of every skill of that id adjusts the buff, in list order.
    void ApplySkillsToBuff(HeroSkillId skillId, Buff& buff) override;

    // One volley at up to projectileNumber live enemies, nearest first; the number of projectiles
    // launched (0 without a projectile manager or without enemies).
    int32_t ShotSkill(ProjectileId projectileId, HeroSkillId skillId, DamageElement damageElement,
                      int32_t projectileNumber);
    // The gun's burst is over: the look's reload.
    void Reload();

    // In combat the skills tick in list order; out of combat a rest animation every
    // _timeChangeAnimWhenRest seconds, facing left or right at random.
    void UpdateDt(float dt) override;

    std::vector<HeroSkill*> LstSkill() const;
    // The same skills without a copy (the skill bar reads them every frame).
    const std::vector<std::unique_ptr<HeroSkill>>& Skills() const { return _lstSkill; }

  private:
    HeroRenderer2* Renderer2() const;

    std::vector<std::unique_ptr<HeroSkill>> _lstSkill;
    bool _inCombat = false;
    // Skills removed while the skills tick are kept until the tick ends.
    bool _ticking = false;
    std::vector<std::unique_ptr<HeroSkill>> _lstRemoved;
};

}  // namespace Vantor
