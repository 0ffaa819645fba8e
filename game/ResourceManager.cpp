// Name keys of the template and picture lookups.
#include "game/ResourceManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"

namespace Vantor {

namespace {
// Turns enum values, ids and chapter numbers into names and looks assets up by them. Battle
// templates are searched in their lists through FindByName, chapter banners in a list of their
// own, and the other pictures in the one common atlas. ChapterName builds the key shared by
// shelters and banners, for example 3 gives "Chapter3" without padding. Asset names are therefore
// part of the contract: renaming an enum member or a template object breaks its lookup without a
// compile error.
std::string ChapterName(int chapter) {
    return "Chapter" + std::to_string(chapter);
}
}  // namespace

// A linear scan comparing strings, so keep the result rather than asking every frame. References
// whose component or scene object is gone are passed over and the search goes on.
engine::Component* ResourceManager::FindByName(const TemplateList& list, const std::string& name) {
    for (const auto& ref : list) {
        auto* c = ref.Get();
        if (c && c->gameObject() && c->gameObject()->name() == name) return c;
    }
    return nullptr;
}

// The key is the enum member's name, so the template's scene object must carry exactly that name.
engine::Component* ResourceManager::GetEnemyPrefab(EnemyId id) const {
    return FindByName(_lstEnemyPrefabs, engine::EnumName(id));
}
engine::Component* ResourceManager::GetProjectilePrefab(ProjectileId id) const {
    return FindByName(_lstProjectilePrefabs, engine::EnumName(id));
}
engine::Component* ResourceManager::GetExplosionPrefab(ExplosionId id) const {
    return FindByName(_lstExplosionPrefabs, engine::EnumName(id));
}
engine::Component* ResourceManager::GetTowerPrefab(const std::string& id) const {
    return FindByName(_lstTowerPrefabs, id);
}
engine::Component* ResourceManager::GetSurvivorPrefab(SurvivorId id) const {
    return FindByName(_lstSurvivorPrefabs, engine::EnumName(id));
}
engine::Component* ResourceManager::GetVisualEffectPrefab(VisualEffectId id) const {
    return FindByName(_lstVisualEffectPrefabs, engine::EnumName(id));
}
// There is no fallback to another chapter: a number without a matching template gives null.
engine::Component* ResourceManager::GetShelter(int chapter) const {
    return FindByName(_lstShelterPrefabs, ChapterName(chapter));
}

// Null entries in the list are skipped. The returned pointer shares ownership, so the sprite stays
// alive while the caller holds it.
std::shared_ptr<engine::Sprite> ResourceManager::GetChapterBanner(int chapter) const {
    const std::string name = ChapterName(chapter);
    for (const auto& s : _lstChapterBanner)
        if (s && s->name() == name) return s;
    return nullptr;
}

// Uses the bare rarity name; the title, tag and lock pictures of the same rarity add a prefix,
// which keeps the four apart in the atlas.
std::shared_ptr<engine::Sprite> ResourceManager::GetEquipmentRarityBg(EquipmentRarity rarity) {
    return _sprAtlasCommon.GetSprite(engine::EnumName(rarity));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetEquipmentTypeIcon(EquipmentType type) {
    return _sprAtlasCommon.GetSprite(engine::EnumName(type));
}
// The rarity is ignored: every rarity of an id shows the same icon.
std::shared_ptr<engine::Sprite> ResourceManager::GetEquipmentIcon(const std::string& id, EquipmentRarity) {
    return _sprAtlasCommon.GetSprite(id);
}
// The prefix keeps talent pictures apart from those stored under a bare member name.
std::shared_ptr<engine::Sprite> ResourceManager::GetTalentTypeIcon(TalentType type) {
    return _sprAtlasCommon.GetSprite("Talent_" + engine::EnumName(type));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetCommonIcon(const std::string& name) {
    return _sprAtlasCommon.GetSprite(name);
}
// Currencies, equipment types, hero skills and towers all use bare names in the same atlas, so
// equal member names in two of these enums would fetch the same picture.
std::shared_ptr<engine::Sprite> ResourceManager::GetCurrencyIcon(VantorCurrencyName currency) {
    return _sprAtlasCommon.GetSprite(engine::EnumName(currency));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetHeroSkillIcon(HeroSkillId id) {
    return _sprAtlasCommon.GetSprite(engine::EnumName(id));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetEquipmentTitle(EquipmentRarity rarity) {
    return _sprAtlasCommon.GetSprite("title_" + engine::EnumName(rarity));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetEquipmentTag(EquipmentRarity rarity) {
    return _sprAtlasCommon.GetSprite("tag_" + engine::EnumName(rarity));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetEquipmentLockIcon(EquipmentRarity rarity) {
    return _sprAtlasCommon.GetSprite("lock_" + engine::EnumName(rarity));
}
std::shared_ptr<engine::Sprite> ResourceManager::GetTowerIcon(TowerId id) {
    return _sprAtlasCommon.GetSprite(engine::EnumName(id));
}

}  // namespace Vantor
