// Upgrades of the hero's skills.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Damage bonuses add to damage factors (multipliers of the attacker's damage).
struct ConfigHeroSkillBuffRecord {
    HeroSkillBuffId Id{};
    HeroSkillId SkillId{};  // applies to every instance of that skill the hero has
    int32_t Stackable{};    // times it can be taken; 0 or less: without limit
    float ProjectileDmgBonus{};
    float ProjectileDuration{};
    ExplosionId ExplosionAdd{};
    float ExplosionDmgBonus{};
    float ExplosionRangeBonus{};
    int32_t ProjectileCountBonus{};
    int32_t Penetration{};
    BuffId ExplosionBuffAdd{};
    BuffId ProjectileBuffAdd{};
    float KnockbackBonus{};
    ProjectileId ProjectileChildId{};
    int32_t ProjectileChildAdd{};
    float ProjectileChildDmgBonus{};
    BuffId DmgBuffId{};
    float DmgBuffBonus{};
    float DmgBuffDurAdd{};  // seconds
    TARNEL_CONFIG_RECORD(ConfigHeroSkillBuffRecord, Id, SkillId, Stackable, ProjectileDmgBonus,
                         ProjectileDuration, ExplosionAdd, ExplosionDmgBonus, ExplosionRangeBonus,
                         ProjectileCountBonus, Penetration, ExplosionBuffAdd, ProjectileBuffAdd,
                         KnockbackBonus, ProjectileChildId, ProjectileChildAdd, ProjectileChildDmgBonus,
                         DmgBuffId, DmgBuffBonus, DmgBuffDurAdd)
};

class ConfigHeroSkillBuff : public Tarnel::ConfigDataTable<ConfigHeroSkillBuffRecord> {
  public:
    void RebuildIndex() override;
    // Null when the upgrade has no row.
    const ConfigHeroSkillBuffRecord* GetById(HeroSkillBuffId id) const;
};

}  // namespace Vantor
