// The hero's skills: projectile, element, cadence and name.
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigHeroSkillRecord {
    HeroSkillId Id{};
    Vantor::ProjectileId ProjectileId{};
    Vantor::DamageElement DamageElement{};
    int32_t ProjectileNumber{};  // projectiles per shot
    float Cooldown{};            // seconds between two uses
    int32_t BulletLimit{};       // shots per use; 0 or less: one
    std::string Name;
    TARNEL_CONFIG_RECORD(ConfigHeroSkillRecord, Id, ProjectileId, DamageElement, ProjectileNumber, Cooldown,
                         BulletLimit, Name)
};

class ConfigHeroSkill : public Tarnel::ConfigDataTable<ConfigHeroSkillRecord> {
  public:
    void RebuildIndex() override;
    // Null when the skill has no row.
    const ConfigHeroSkillRecord* GetBySkill(HeroSkillId skillId) const;
};

}  // namespace Vantor
