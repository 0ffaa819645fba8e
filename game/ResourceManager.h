// The game's lookup of battle templates, chapter pictures and common-atlas pictures by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "game/Enums/BattleEnums.h"
#include "game/Enums/ItemEnums.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/SpriteAtlasContainer.h"

namespace Vantor {

// Templates are held as the component that marks them (Enemy, Projectile, ... CPICar); a lookup gives
// the first of its list whose scene object is named exactly as the key, or null. Callers cast to the
// type they need. The manager holds references only and creates nothing.
class ResourceManager : public Orvik::ManualSingletonMono<ResourceManager> {
  public:
    using TemplateList = std::vector<engine::Ref<engine::Component>>;

    TemplateList _lstEnemyPrefabs;
    TemplateList _lstProjectilePrefabs;
    TemplateList _lstExplosionPrefabs;
    TemplateList _lstTowerPrefabs;
    TemplateList _lstSurvivorPrefabs;
    TemplateList _lstVisualEffectPrefabs;
    TemplateList _lstShelterPrefabs;
    engine::Ref<engine::Component> _damageNumberPrefab;
    engine::Ref<engine::Component> _cpiNpcPrefab;
    engine::Ref<engine::Component> _cpiCarPrefab;
    SpriteAtlasContainer _sprAtlasCommon;
    std::vector<std::shared_ptr<engine::Sprite>> _lstChapterBanner;

    const TemplateList& LstEnemyPrefabs() const { return _lstEnemyPrefabs; }
    const TemplateList& LstProjectilePrefabs() const { return _lstProjectilePrefabs; }
    const TemplateList& LstExplosionPrefabs() const { return _lstExplosionPrefabs; }
    const TemplateList& LstTowerPrefabs() const { return _lstTowerPrefabs; }
    const TemplateList& LstSurvivorPrefabs() const { return _lstSurvivorPrefabs; }
    const TemplateList& LstVisualEffectPrefabs() const { return _lstVisualEffectPrefabs; }
    const TemplateList& LstShelterRenderer() const { return _lstShelterPrefabs; }
    engine::Component* DamageNumberPrefab() const { return _damageNumberPrefab.Get(); }
    engine::Component* CPINPCPrefab() const { return _cpiNpcPrefab.Get(); }
    engine::Component* CPICarPrefab() const { return _cpiCarPrefab.Get(); }

    engine::Component* GetEnemyPrefab(EnemyId id) const;
    engine::Component* GetProjectilePrefab(ProjectileId id) const;
    engine::Component* GetExplosionPrefab(ExplosionId id) const;
    engine::Component* GetTowerPrefab(const std::string& id) const;  // callers pass a TowerId name
    engine::Component* GetSurvivorPrefab(SurvivorId id) const;
    engine::Component* GetVisualEffectPrefab(VisualEffectId id) const;
    engine::Component* GetShelter(int chapter) const;  // "Chapter" + number
    std::shared_ptr<engine::Sprite> GetChapterBanner(int chapter) const;

    // Common-atlas pictures; a value without a member is named by its number.
    std::shared_ptr<engine::Sprite> GetEquipmentRarityBg(EquipmentRarity rarity);
    std::shared_ptr<engine::Sprite> GetEquipmentTypeIcon(EquipmentType type);
    std::shared_ptr<engine::Sprite> GetEquipmentIcon(const std::string& id, EquipmentRarity rarity);
    std::shared_ptr<engine::Sprite> GetTalentTypeIcon(TalentType type);
    std::shared_ptr<engine::Sprite> GetCommonIcon(const std::string& name);
    std::shared_ptr<engine::Sprite> GetCurrencyIcon(VantorCurrencyName currency);
    std::shared_ptr<engine::Sprite> GetHeroSkillIcon(HeroSkillId id);
    std::shared_ptr<engine::Sprite> GetEquipmentTitle(EquipmentRarity rarity);
    std::shared_ptr<engine::Sprite> GetEquipmentTag(EquipmentRarity rarity);
    std::shared_ptr<engine::Sprite> GetEquipmentLockIcon(EquipmentRarity rarity);
    std::shared_ptr<engine::Sprite> GetTowerIcon(TowerId id);

    static engine::Component* FindByName(const TemplateList& list, const std::string& name);
};

}  // namespace Vantor
