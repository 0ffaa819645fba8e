// The data check's battle rules.
#include "game/DataCheck/BattleDataCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "engine/platform/Number.h"
#include "engine/platform/TextSplit.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigBadLuckRate.h"
#include "game/Config/ConfigBattle.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigBuffDPS.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigEncounterBattle.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigEquipmentRarity.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigFoodConsume.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/Config/ConfigProjectile.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/Config/ConfigRandomSurvivorRate.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigRecruitRate.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/Config/ConfigSurvivorPassive.h"
#include "game/Config/ConfigTalent.h"
#include "game/Config/ConfigTowerLevel.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "game/Enums/VantorEnums.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Walks the battle tables and reports broken references and misplaced rows through Add, carrying
// on after a finding so that one run can show several. Run makes four passes that do not depend on
// each other's results: battles and their waves, the day rows that choose battles, units, then
// weapons with their buffs and offers. They read through ConfigManager, so the tables, and
// _chapters for the day pass, must be filled first. Row numbers given to Add count from 1; row 0
// marks a finding about something absent, which has no row to point at.
void BattleDataCheck::Run() {
    CheckBattles();
    CheckBattleDays();
    CheckUnits();
    CheckWeapons();
}

namespace {

// A buff counts as present when either table has it, so a damage-over-time buff needs no stat row
// and a stat buff needs no DPS row. An id missing from both makes this false.
bool HasBuffRow(BuffId id) {
    return ConfigManager::BuffDPS()->GetId(id) != nullptr || ConfigManager::BuffStat()->GetId(id) != nullptr;
}

}  // namespace

// ---- battles ------------------------------------------------------------------------------------

void BattleDataCheck::CheckBattles() {
    const char* table = "ConfigBattle";
    const auto& records = ConfigManager::Battle()->Records();
    // Rows seen so far per battle name. Counting by name lets the rows of different battles be
    // interleaved without disturbing each battle's own wave order.
    std::map<std::string, int> waves;
    for (size_t i = 0; i < records.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ConfigBattleRecord& r = records[i];
        // A new name starts at 0 in the map, so the increment gives its first row position 1. Rows
        // with an empty name are counted together under the empty key.
        const int position = ++waves[r.Battle];
        if (r.Battle.empty()) Add(table, row, "Battle", "the battle has no name");
        // Waves must run 1, 2, 3 in file order. If a battle's rows read 1, 3, 2, the second row
        // reports wave 3 at position 2 and the third reports wave 2 at position 3.
        if (r.Wave != position)
            Add(table, row, "Wave",
                "wave " + std::to_string(r.Wave) + " stands at position " + std::to_string(position) +
                    " of battle " + Quote(r.Battle));
        // The three enemy groups follow the same rules, so each is described by its column names
        // and values and one loop checks them. The ids are held by reference to the record, which
        // outlives this array.
        const struct {
            const char* quantityColumn;
            int quantity;
            const char* idsColumn;
            const std::string& ids;
        } groups[] = {{"NormalQuantity", r.NormalQuantity, "NormalIds", r.NormalIds},
                      {"EliteQuantity", r.EliteQuantity, "EliteIds", r.EliteIds},
                      {"BossQuantity", r.BossQuantity, "BossIds", r.BossIds}};
        for (const auto& g : groups) {
            if (g.quantity < 0) Add(table, row, g.quantityColumn, "a count below 0");
            // Empty pieces are dropped, so "a;;b;" gives two names and a cell holding just
            // separators counts as naming no enemy.
            const auto names = engine::Split(g.ids, ';', engine::SplitEmpty::Drop);
            // Names are required only when something is to spawn. A count of 0 may still carry
            // names, and those are checked below like the others.
            if (g.quantity > 0 && names.empty())
                Add(table, row, g.idsColumn,
                    std::to_string(g.quantity) + " enemies to spawn but no enemy is named");
            for (std::string_view name : names) {
                const auto id = engine::EnumParse<EnemyId>(name, false);
                // Two separate failures are told apart: a name the enumeration does not have, and
                // a valid EnemyId without a row in ConfigEnemy. The id is dereferenced only once
                // parsing has succeeded.
                if (!id)
                    Add(table, row, g.idsColumn, "enemy " + Quote(name) + " is no EnemyId");
                else if (ConfigManager::Enemy()->GetById(*id) == nullptr)
                    Add(table, row, g.idsColumn, "enemy " + Quote(name) + " not in ConfigEnemy");
            }
        }
    }
}

void BattleDataCheck::CheckBattleDays() {
    const char* table = "ConfigBattleByDay";
    const auto& records = ConfigManager::BattleByDay()->Records();
    for (int chapter : _chapters) {
        // Each element pairs a table row number with its record, so findings can name the place in
        // the whole file although k counts within the chapter.
        const auto rows = RowsOfChapter(records, chapter);
        const int lastDay = LastDay(chapter);
        // Only a shortage is reported; extra day rows beyond the last day pass. The cast keeps the
        // comparison signed, as LastDay gives an int.
        if (static_cast<int>(rows.size()) < lastDay)
            Add(table, 0, "Chapter",
                "chapter " + std::to_string(chapter) + " has " + std::to_string(rows.size()) +
                    " day rows but runs " + std::to_string(lastDay) + " days");
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& [row, r] = rows[k];
            // The position within the chapter decides the day: the row at k = 4 serves day 5, so a
            // Day cell of 6 there is reported. One row left out therefore makes the later rows of
            // that chapter report too.
            if (r->Day != static_cast<int>(k) + 1)
                Add(table, row, "Day",
                    "the row serves day " + std::to_string(k + 1) + " of chapter " + std::to_string(chapter) +
                        " but reads " + std::to_string(r->Day));
        }
    }
    // The pools are checked over the whole table rather than per chapter, so rows of a chapter
    // that is not in _chapters are covered as well.
    for (size_t i = 0; i < records.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const auto pool = records[i].GetListBattlePool();
        if (pool.empty()) Add(table, row, "BattlePool", "the battle pool is empty");
        // A battle exists when it has at least one wave row, since ConfigBattle has no separate
        // list of battles. An empty pool skips this loop, leaving just the finding above.
        for (const std::string& battle : pool)
            if (ConfigManager::Battle()->GetLstWaveOfBattle(battle) == nullptr)
                Add(table, row, "BattlePool", "battle " + Quote(battle) + " not in ConfigBattle");
    }
}

// ---- units: enemies, hero skills and levels, towers, survivors ---------------------------------

void BattleDataCheck::CheckUnits() {
    // The hero always fires the basic gun.
    if (ConfigManager::HeroSkill()->GetBySkill(HeroSkillId::SkillGun) == nullptr)
        Add("ConfigHeroSkill", 0, "Id", "no row for SkillGun, the skill every hero starts with");
    {
        const auto& records = ConfigManager::HeroSkill()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const ProjectileId id = records[i].ProjectileId;
            // None means the skill has no projectile of its own and needs no row; any other id
            // must resolve.
            if (id != ProjectileId::None && ConfigManager::Projectile()->GetById(id) == nullptr)
                Add("ConfigHeroSkill", static_cast<int>(i) + 1, "ProjectileId",
                    "projectile " + engine::EnumName(id) + " not in ConfigProjectile");
        }
    }
    {
        const auto& records = ConfigManager::Survivor()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigSurvivorRecord& r = records[i];
            if (r.ProjectileId != ProjectileId::None &&
                ConfigManager::Projectile()->GetById(r.ProjectileId) == nullptr)
                Add("ConfigSurvivor", row, "ProjectileId",
                    "projectile " + engine::EnumName(r.ProjectileId) + " not in ConfigProjectile");
            // Unlike the projectile, the passive has no "none" value here: an empty PassiveId is
            // looked up too, and is reported unless a row has that empty id.
            if (ConfigManager::SurvivorPassive()->GetById(r.PassiveId) == nullptr)
                Add("ConfigSurvivor", row, "PassiveId",
                    "passive " + Quote(r.PassiveId) + " not in ConfigSurvivorPassive");
        }
    }
    {
        // Each tower has a row for every level 1 to 4.
        for (const auto& entry : engine::EnumEntries<TowerId>())
            for (int level = 1; level <= 4; ++level)
                if (ConfigManager::TowerLevel()->GetByIdAndLevel(entry.value, level) == nullptr)
                    Add("ConfigTowerLevel", 0, "Level",
                        std::string(entry.name) + " has no row for level " + std::to_string(level));
    }
}

// ---- skills, buffs, projectiles, explosions -----------------------------------------------------

void BattleDataCheck::CheckWeapons() {
    // These three helpers share one rule: None is an allowed blank, and any other id must have a
    // row. They take the table, row and column so that the finding points at the cell that holds
    // the reference, not at the table it refers to.
    auto buff = [this](const char* table, int row, const char* column, BuffId id) {
        if (id != BuffId::None && !HasBuffRow(id))
            Add(table, row, column,
                "buff " + engine::EnumName(id) + " not in ConfigBuffDPS or ConfigBuffStat");
    };
    auto explosion = [this](const char* table, int row, const char* column, ExplosionId id) {
        if (id != ExplosionId::None && ConfigManager::Explosion()->GetById(id) == nullptr)
            Add(table, row, column, "explosion " + engine::EnumName(id) + " not in ConfigExplosion");
    };
    auto projectile = [this](const char* table, int row, const char* column, ProjectileId id) {
        if (id != ProjectileId::None && ConfigManager::Projectile()->GetById(id) == nullptr)
            Add(table, row, column, "projectile " + engine::EnumName(id) + " not in ConfigProjectile");
    };
    {
        const auto& records = ConfigManager::Projectile()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigProjectileRecord& r = records[i];
            explosion("ConfigProjectile", row, "ExplosionId", r.ExplosionId);
            // ChildId matters only when children are spawned, so with a ChildCount of 0 its value
            // is not checked.
            if (r.ChildCount > 0) projectile("ConfigProjectile", row, "ChildId", r.ChildId);
            buff("ConfigProjectile", row, "InstantBuffId", r.InstantBuffId);
            buff("ConfigProjectile", row, "DPSBuffId", r.DPSBuffId);
        }
    }
    {
        const auto& records = ConfigManager::Explosion()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            // Explosions carry the same two buff columns as projectiles. Both go through the
            // helper that accepts either buff table.
            buff("ConfigExplosion", row, "InstantBuffId", records[i].InstantBuffId);
            buff("ConfigExplosion", row, "DPSBuffId", records[i].DPSBuffId);
        }
    }
    {
        const auto& records = ConfigManager::HeroSkillBuff()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigHeroSkillBuffRecord& r = records[i];
            // SkillId gets no exemption for None, since an upgrade has to belong to a skill that
            // has a row.
            if (ConfigManager::HeroSkill()->GetBySkill(r.SkillId) == nullptr)
                Add("ConfigHeroSkillBuff", row, "SkillId",
                    "skill " + engine::EnumName(r.SkillId) + " not in ConfigHeroSkill");
            explosion("ConfigHeroSkillBuff", row, "ExplosionAdd", r.ExplosionAdd);
            buff("ConfigHeroSkillBuff", row, "ExplosionBuffAdd", r.ExplosionBuffAdd);
            buff("ConfigHeroSkillBuff", row, "ProjectileBuffAdd", r.ProjectileBuffAdd);
            buff("ConfigHeroSkillBuff", row, "DmgBuffId", r.DmgBuffId);
            // Same condition as for ChildId: the child projectile is checked only when this
            // upgrade adds at least one.
            if (r.ProjectileChildAdd > 0)
                projectile("ConfigHeroSkillBuff", row, "ProjectileChildId", r.ProjectileChildId);
        }
    }
    {
        // An offer grants the member of the same name of the enumeration its type names.
        const auto& records = ConfigManager::EventSkillBuff()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigEventSkillBuffRecord& r = records[i];
            // The offer's own id supplies the name, which is then parsed as a member of another
            // enumeration. Renaming a member in one enumeration without the other breaks this
            // link, and the cases below report it.
            const std::string name = engine::EnumName(r.Id);
            switch (r.Type) {
                case EventBuffType::HeroSkillBuff: {
                    const auto id = engine::EnumParse<HeroSkillBuffId>(name, true);
                    // None is refused even though it may parse, because an offer must grant
                    // something. The test for an empty result comes first, so the dereference is
                    // reached only with a value.
                    if (!id || *id == HeroSkillBuffId::None)
                        Add("ConfigEventSkillBuff", row, "Id", Quote(name) + " names no HeroSkillBuffId");
                    else if (ConfigManager::HeroSkillBuff()->GetById(*id) == nullptr)
                        Add("ConfigEventSkillBuff", row, "Id",
                            "upgrade " + Quote(name) + " not in ConfigHeroSkillBuff");
                    break;
                }
                case EventBuffType::Buff: {
                    const auto id = engine::EnumParse<BuffId>(name, true);
                    if (!id || *id == BuffId::None)
                        Add("ConfigEventSkillBuff", row, "Id", Quote(name) + " names no BuffId");
                    else if (ConfigManager::BuffStat()->GetId(*id) == nullptr)
                        Add("ConfigEventSkillBuff", row, "Id",
                            "buff " + Quote(name) + " not in ConfigBuffStat");
                    break;
                }
                case EventBuffType::Skill: {
                    const auto id = engine::EnumParse<HeroSkillId>(name, true);
                    if (!id || *id == HeroSkillId::None)
                        Add("ConfigEventSkillBuff", row, "Id", Quote(name) + " names no HeroSkillId");
                    else if (ConfigManager::HeroSkill()->GetBySkill(*id) == nullptr)
                        Add("ConfigEventSkillBuff", row, "Id",
                            "skill " + Quote(name) + " not in ConfigHeroSkill");
                    break;
                }
                // Reached when Type is none of the three kinds above. The name cannot be resolved
                // without a kind, so just the type is reported, and the prerequisite check below
                // still runs.
                default:
                    Add("ConfigEventSkillBuff", row, "Type", "no EventBuffType");
            }
            // A prerequisite is another offer in this same table. It is looked up through the
            // table's index, so it may stand before or after the row that needs it.
            if (r.RequiredSkillBuff != EventBuffId::None &&
                ConfigManager::EventSkillBuff()->GetById(r.RequiredSkillBuff) == nullptr)
                Add("ConfigEventSkillBuff", row, "RequiredSkillBuff",
                    "offer " + engine::EnumName(r.RequiredSkillBuff) + " not in ConfigEventSkillBuff");
        }
    }
}

}  // namespace Vantor
