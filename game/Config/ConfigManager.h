// The table manager: builds and loads the 47 game tables, in a fixed order, and publishes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Utils/ManualSingletonMono.h"

// The loaded tables, in load order: X(Name) is table class Config<Name>, read from the text asset
// "Config<Name>" and published as ConfigManager::<Name>().
#define VANTOR_CONFIG_TABLES(X) \
    X(Enemy)                    \
    X(Battle)                   \
    X(BattleByDay)              \
    X(ChapterDay)               \
    X(RandomEventRate)          \
    X(FortuneRate)              \
    X(BadLuckRate)              \
    X(RandomEvent)              \
    X(ChoiceEventRate)          \
    X(ChoiceEvent)              \
    X(Recruit)                  \
    X(SacrificeRecruit)         \
    X(SacrificeLearnSkill)      \
    X(TowerLevel)               \
    X(Equipment)                \
    X(EquipmentLevel)           \
    X(EquipmentRarity)          \
    X(Talent)                   \
    X(Apprentice)               \
    X(FoodConsume)              \
    X(Dialog)                   \
    X(Discover)                 \
    X(RepairShelter)            \
    X(UpgradeBunker)            \
    X(TradeResource)            \
    X(EncounterBattle)          \
    X(RiskyEncounterBattle)     \
    X(HeroSkill)                \
    X(LuckyWheel)               \
    X(RiskyWheel)               \
    X(BuffStat)                 \
    X(HeroSkillBuff)            \
    X(Projectile)               \
    X(Explosion)                \
    X(BuffDPS)                  \
    X(Survivor)                 \
    X(EventSkillBuff)           \
    X(HeroLevel)                \
    X(RandomSkillRate)          \
    X(RecruitRate)              \
    X(SurvivorPassive)          \
    X(ItemType)                 \
    X(RandomSurvivorRate)       \
    X(EquipmentRarityRate)      \
    X(MilestoneReward)          \
    X(BattleReward)             \
    X(UpgradeShelter)

namespace Vantor {

#define VANTOR_CONFIG_DECLARE_TABLE(Name) class Config##Name;
VANTOR_CONFIG_TABLES(VANTOR_CONFIG_DECLARE_TABLE)
#undef VANTOR_CONFIG_DECLARE_TABLE

// A named table text, as the scene lists it.
struct ConfigTextAsset {
    std::string Name;  // "Config<Name>"
    std::string Text;
};

// One instance belongs in every scene that calls Init. The tables are static: they outlive the
// component and its scene and are replaced only by the next Init. Rows and lists taken from a table
// stay valid until then.
class ConfigManager : public Orvik::ManualSingletonMono<ConfigManager> {
  public:
    // Set by the scene builder; starts empty.
    std::vector<ConfigTextAsset> _lstAssets;

    const std::vector<ConfigTextAsset>& LstAssets() const { return _lstAssets; }

    // The first asset of the list whose name equals name exactly, or null.
    const ConfigTextAsset* GetAsset(std::string_view name) const;

    // Creates every table anew, in load order, and loads each from its text asset: the scene's list
    // first, else <assets folder>/config/<asset name>.txt. Each table is named after its source (the
    // asset name, or "config/<asset name>.txt"), so its error lines and findings give file and line. A
    // missing asset logs an error naming it and leaves that table empty; the other tables still load.
    // Main thread only.
    static void Init();

    // The loaded tables; null before the first Init.
#define VANTOR_CONFIG_DECLARE_PROPERTY(Name) static const Config##Name* Name();
    VANTOR_CONFIG_TABLES(VANTOR_CONFIG_DECLARE_PROPERTY)
#undef VANTOR_CONFIG_DECLARE_PROPERTY
};

}  // namespace Vantor
