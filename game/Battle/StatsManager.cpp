// StatsManager: the run's stat sheet: level and experience, food, hit points, damage, survivors, towers,
// skills and buffs, the level-up skill choices and the random rewards.
#include "game/Battle/StatsManager.h"

#include <cmath>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Number.h"
#include "engine/task/Waits.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Hero.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomSurvivorRate.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/Config/ConfigSurvivorPassive.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/VantorUtils.h"

namespace Vantor {
namespace {

// The battle manager of the scene, or null without one (staged tests, a sheet outside a battle scene).
BattleManager* Battle() {
    return BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
}

// A missing table and a missing row both log an error and give level 1, so the constructor and
// AddEXP get a usable number either way.
int32_t LevelOfExp(int32_t exp) {
    const ConfigHeroLevel* table = ConfigManager::HeroLevel();
    const ConfigHeroLevelRecord* row = table ? table->GetByExp(exp) : nullptr;
    if (row == nullptr) {
        engine::Debug::LogError("No ConfigHeroLevel row for experience " + std::to_string(exp));
        return 1;
    }
    return row->Level;
}

// Stackable of 0 or less means no limit.
bool UnderStackLimit(int32_t stackable, int32_t received) {
    // With a stackable of 3, received counts 0 to 2 pass and 3 is refused.
    return stackable <= 0 || received < stackable;
}

// Counts a skill choice as pending for the life of its routine, however it ends.
struct PendingChoice {
    // A reference to the sheet's own counter, so the sheet must outlive this guard.
    int32_t& pending;
    explicit PendingChoice(int32_t& p) : pending(p) { ++pending; }
    ~PendingChoice() { --pending; }
};

// Holds the one open choice popup; released however the routine ends (a popup error, the scene going).
struct ChoiceTurn {
    bool& open;
    explicit ChoiceTurn(bool& o) : open(o) { open = true; }
    ~ChoiceTurn() { open = false; }
};

}  // namespace

// Fields not listed keep their header defaults, such as a survivor limit of 5 and factors of 1.
// The level is worked out from the parameter, not from _exp, because _level is declared first and
// so initialised before _exp.
StatsManager::StatsManager(float baseDMG, float baseMaxHP, float currentHp, int32_t food, int32_t exp,
                           DaySystemManager* daySystem)
    : _daySystemManager(daySystem),
      _level(LevelOfExp(exp)),
      _exp(exp),
      _food(food),
      _dmg(baseDMG),
      _maxHp(baseMaxHP),
      _currentHp(currentHp) {}

// The saved level is taken as it stands and meets the experience table again only at the next
// AddEXP. The pending count and the open flag are not part of the model and start afresh.
StatsManager::StatsManager(const StatManagerSaveModel& model, DaySystemManager* daySystem)
    : _daySystemManager(daySystem),
      _level(model.Level),
      _exp(model.Exp),
      _food(model.Food),
      _survivorLimit(model.SurvivorLimit),
      _dmg(model.Dmg),
      _maxHp(model.MaxHp),
      _currentHp(model.CurrentHp),
      _listSurvivorRecruited(model.ListSurvivorRecruited),
      _foodConsumeFactor(model.FoodConsumeFactor),
      _hpRateRestoreAfterBattle(model.HpRateRestoreAfterBattle),
      _hpRateRestoreLevelUp(model.HpRateRestoreLevelUp),
      _expBonusFactor(model.ExpBonusFactor),
      _mainTowerLevel(model.MainTowerLevel),
      _dictTowerLevel(model.DictTowerLevel),
      _listSkillUnlocked(model.ListSkillUnlocked),
      _listBuffAll(model.ListBuffAll),
      _listSkillBuff(model.ListSkillBuff),
      _dctEventSkillBuffReceived(model.DctEventSkillBuffReceived) {}

// ---- reads ----

float StatsManager::GetCurrentHP() const {
    // The stored value can be below zero, for instance after ReduceCurrentHpRate with a rate above
    // 1, so readers and the change event go through this clamp.
    return _currentHp < 0 ? 0 : _currentHp;
}

int32_t StatsManager::GetTowerLevel(int32_t index) const {
    auto it = _dictTowerLevel.find(index);
    return it == _dictTowerLevel.end() ? 0 : it->second;
}

bool StatsManager::IsSurvivorRecruited(SurvivorId id) const {
    for (SurvivorId s : _listSurvivorRecruited)
        if (s == id) return true;
    return false;
}

bool StatsManager::IsSurvivorReachLimit() const {
    // Uses >= because SetSurvivorLimit can put the limit below the number already recruited.
    return GetSurvivorCount() >= _survivorLimit;
}

DaySystemManager* StatsManager::GetDaySystem() const {
    return _daySystemManager.Get();
}

int32_t StatsManager::GetNumEventSkillBuffReceived(EventBuffId id) const {
    auto it = _dctEventSkillBuffReceived.find(id);
    return it == _dctEventSkillBuffReceived.end() ? 0 : it->second;
}

// ---- experience and level ----

bool StatsManager::AddEXP(int32_t value) {
    _exp += value;
    const int32_t reached = LevelOfExp(_exp);
    // Going from level 3 to 5 gives 2, and so two skill choices in a row. A negative result skips
    // the block, so losing experience does not lower the level.
    const int32_t gained = reached - _level;
    if (gained > 0) {
        ShowSelectSkillMultiTime(gained).Forget();
        _level = reached;
        if (DaySystemManager* days = _daySystemManager.Get()) {
            // Built after _level is raised, so the dialog line carries the new level.
            auto line =
                std::make_shared<DialogModel>("LevelUp", days->CurrentDay(), LuckType::Normal, nullptr,
                                              nullptr, std::vector<engine::FormatArg>{_level});
            days->ShowNewDialog(std::move(line)).Forget();
        }
    }
    // Raised last, so a listener that reads Level() sees the level that belongs to this
    // experience. It fires even when no level was gained.
    OnExpChange.Invoke(_exp);
    return true;
}

// ---- food ----

bool StatsManager::AddFood(int32_t value) {
    // Only a loss can be refused: with 10 food, -10 leaves 0 and succeeds, while -11 returns false
    // with nothing changed and no event.
    if (value < 0 && _food + value < 0) return false;
    _food += value;
    OnFoodChange.Invoke(static_cast<float>(_food));
    return true;
}

bool StatsManager::SubtractFood(int32_t amount) {
    // Spending down to exactly 0 is allowed; a larger amount is refused whole, not in part.
    if (_food - amount < 0) return false;
    _food -= amount;
    OnFoodChange.Invoke(static_cast<float>(_food));
    return true;
}

// ---- damage ----

bool StatsManager::IncreaseAtkRate(float rate) {
    // Rates compound on the current damage, so a rise and a fall of the same rate do not cancel
    // out: 100 raised by 0.1 is 110, and lowered by 0.1 it is 99.
    _dmg *= 1 + rate;
    OnDmgChange.Invoke(_dmg);
    return true;
}

bool StatsManager::DecreaseAtkRate(float rate) {
    _dmg *= 1 - rate;
    OnDmgChange.Invoke(_dmg);
    return true;
}

// ---- hit points ----

void StatsManager::RaiseHp() {
    // Every change to current or maximum hit points made by the methods below ends here. Change
    // the fields first, since the event sends their values as they are at this moment.
    OnHpChange.Invoke(GetCurrentHP(), _maxHp);
}

bool StatsManager::IncreaseMaxHpRate(float rate) {
    // A negative rate is a decrease and follows the rules of that method, so -0.2 becomes
    // DecreaseMaxHpRate(0.2).
    if (rate < 0) return DecreaseMaxHpRate(-rate);
    _maxHp *= 1 + rate;
    // Current hit points grow with the maximum, which keeps the filled share the same: 50 of 100
    // at rate 0.2 becomes 60 of 120.
    _currentHp *= 1 + rate;
    RaiseHp();
    return true;
}

bool StatsManager::DecreaseMaxHpRate(float rate) {
    _maxHp *= 1 - rate;
    // Unlike the increase, a decrease only trims what no longer fits: at rate 0.2, 50 of 100
    // becomes 50 of 80, and 90 of 100 becomes 80 of 80.
    if (_currentHp > _maxHp) _currentHp = _maxHp;
    RaiseHp();
    return true;
}

bool StatsManager::AddCurrentHpByRateMaxHp(float rate) {
    // The rate is a share of the maximum, whatever the current value is; a negative rate becomes a
    // loss that stops at 0.
    return AddCurrentHp(_maxHp * rate);
}

bool StatsManager::AddCurrentHp(float value) {
    _currentHp += value;
    // The sign of the value picks the bound: a loss stops at 0 and a gain stops at the maximum.
    if (value < 0 && _currentHp < 0) _currentHp = 0;
    if (value >= 0 && _currentHp > _maxHp) _currentHp = _maxHp;
    RaiseHp();
    return true;
}

bool StatsManager::SubtractCurrentHp(float value) {
    _currentHp -= value;
    if (_currentHp < 0) _currentHp = 0;
    RaiseHp();
    return true;
}

bool StatsManager::IncreaseCurrentHpRate(float rate) {
    // Scales what is left, not the maximum: 40 at rate 0.5 becomes 60, and 0 stays 0.
    _currentHp *= 1 + rate;
    if (_currentHp > _maxHp) _currentHp = _maxHp;
    RaiseHp();
    return true;
}

bool StatsManager::ReduceCurrentHpRate(float rate) {
    // Takes a share of the remaining hit points, so 40 at rate 0.5 becomes 20. For a loss measured
    // against the maximum, use SubtractCurrentHpByRateMaxHp.
    _currentHp *= 1 - rate;
    RaiseHp();
    return true;
}

bool StatsManager::SubtractCurrentHpByRateMaxHp(float rate) {
    // With a maximum of 200 and a rate of 0.25 this takes 50, however few hit points are left, and
    // the next line stops the result at 0.
    _currentHp -= _maxHp * rate;
    if (_currentHp < 0) _currentHp = 0;
    RaiseHp();
    return true;
}

bool StatsManager::SetCurrentHp(float value) {
    // A negative value is refused without an event, while one above the maximum is accepted and
    // cut down to it.
    if (value < 0) return false;
    _currentHp = value > _maxHp ? _maxHp : value;
    RaiseHp();
    return true;
}

void StatsManager::RestoreHpAfterBattle() {
    // The rate is the sum of the recruited survivors' passives on top of any saved value. At 0 the
    // call is skipped, so no hit point event is raised.
    if (_hpRateRestoreAfterBattle > 0) AddCurrentHp(_hpRateRestoreAfterBattle * _maxHp);
}

void StatsManager::RestoreHpAfterLevelUp() {
    if (_hpRateRestoreLevelUp > 0) AddCurrentHp(_hpRateRestoreLevelUp * _maxHp);
}

// ---- towers and survivors ----

void StatsManager::UnlockTower(int32_t index, int32_t level) {
    // A level of 0 or less is ignored and leaves an existing entry alone; a positive level
    // overwrites the old one, even when it is lower.
    if (level > 0) _dictTowerLevel[index] = level;
}

void StatsManager::SetNewDictTower(tsl::ordered_map<int32_t, int32_t> map) {
    // Replaces the whole map rather than merging, so an index absent from the new one reads as
    // level 0 in GetTowerLevel.
    _dictTowerLevel = std::move(map);
}

void StatsManager::AddSurvivorLimit(int32_t n) {
    // The limit changes before the battle sets up its survivors, so that set-up can already see
    // the new value.
    _survivorLimit += n;
    if (BattleManager* battle = Battle()) battle->SetupSurvivor();
}

bool StatsManager::RecruitASurvivor(SurvivorId id) {
    if (IsSurvivorReachLimit() || IsSurvivorRecruited(id)) return false;
    // The scene has a place for every survivor it can show: none beyond its last place.
    BattleManager* battle = Battle();
    const size_t places = battle ? battle->LstSurvivorLocation().size() : 0;
    // Without a battle, or with no places in it, this check does not apply and only the survivor
    // limit counts.
    if (places > 0 && _listSurvivorRecruited.size() >= places) return false;
    // Added before SetupSurvivor runs, so the battle finds the new survivor in LstSurvivor().
    _listSurvivorRecruited.push_back(id);
    if (battle) battle->SetupSurvivor();
    const ConfigSurvivor* survivors = ConfigManager::Survivor();
    const ConfigSurvivorRecord* survivor = survivors ? survivors->GetById(id) : nullptr;
    const ConfigSurvivorPassive* passives = ConfigManager::SurvivorPassive();
    const ConfigSurvivorPassiveRecord* passive =
        survivor && passives ? passives->GetById(survivor->PassiveId) : nullptr;
    // Null when either table, the survivor's row or its passive is missing. The survivor stays
    // recruited and the answer is still true; only the bonuses are left out.
    if (passive == nullptr) {
        engine::Debug::LogError("No passive for survivor " + engine::EnumName(id));
        return true;
    }
    // Passives add up: two with a FoodConsume of 0.1 bring the factor from 1 to 0.8. The sums
    // themselves are saved, so resuming a run must not apply the passives again.
    _foodConsumeFactor -= passive->FoodConsume;
    _hpRateRestoreAfterBattle += passive->HpAfterBattle;
    _expBonusFactor += passive->EXPBonus;
    return true;
}

// ---- skills and buffs ----

void StatsManager::UnlockSkill(HeroSkillId id) {
    // A skill already unlocked is ignored, which keeps the list free of duplicates and spares the
    // hero another set-up.
    if (id == HeroSkillId::None ||
        std::find(_listSkillUnlocked.begin(), _listSkillUnlocked.end(), id) != _listSkillUnlocked.end())
        return;
    _listSkillUnlocked.push_back(id);
    if (BattleManager* battle = Battle()) battle->SetupHero();
}

void StatsManager::AddBuff(BuffId id) {
    if (id == BuffId::None) return;
    // Repeats are kept on purpose of stacking: the same buff taken twice stands in the list twice.
    _listBuffAll.push_back(id);
    if (BattleManager* battle = Battle()) {
        battle->SetupHero();
        battle->SetupTower();
        battle->SetupSurvivor();
    }
}

void StatsManager::AddSkillBuff(HeroSkillBuffId id) {
    if (id == HeroSkillBuffId::None) return;
    _listSkillBuff.push_back(id);
    // The hero's skills take the upgrade at once; the towers are set up again.
    if (BattleManager* battle = Battle()) {
        if (Hero* hero = battle->Hero()) hero->AddSkillBuff(id);
        battle->SetupTower();
    }
}

void StatsManager::AddEventSkillBuff(EventBuffId id) {
    if (id == EventBuffId::None) return;
    // Counted before the row is looked up, so the count rises even if the row is missing.
    // GetPoolEventSkillBuffAvailable reads it for stack limits and prerequisites.
    ++_dctEventSkillBuffReceived[id];
    const ConfigEventSkillBuff* table = ConfigManager::EventSkillBuff();
    const ConfigEventSkillBuffRecord* row = table ? table->GetById(id) : nullptr;
    if (row == nullptr) {
        engine::Debug::LogError("No ConfigEventSkillBuff row for " + engine::EnumName(id));
        return;
    }
    // The enums are linked by name, not by number: an EventBuffId must be spelled exactly like its
    // entry in HeroSkillBuffId, BuffId or HeroSkillId. Renaming one side alone breaks the link.
    const std::string name = engine::EnumName(id);
    switch (row->Type) {
        case EventBuffType::HeroSkillBuff:
            AddSkillBuff(VantorUtils::ParseEnum<HeroSkillBuffId>(name));
            break;
        case EventBuffType::Buff:
            AddBuff(VantorUtils::ParseEnum<BuffId>(name));
            break;
        case EventBuffType::Skill:
            UnlockSkill(VantorUtils::ParseEnum<HeroSkillId>(name));
            break;
    }
    // The reward is already applied at this point; without a day system only the dialog line is
    // left out.
    if (DaySystemManager* days = _daySystemManager.Get()) {
        auto line =
            std::make_shared<DialogModel>("SkillReward", days->CurrentDay(), LuckType::Normal, nullptr,
                                          nullptr, std::vector<engine::FormatArg>{row->Name});
        days->ShowNewDialog(std::move(line)).Forget();
    }
}

std::vector<EventBuffId> StatsManager::GetPoolEventSkillBuffAvailable(EventBuffRarity rarity,
                                                                      int32_t chapter) const {
    // A row must pass the chapter, rarity, prerequisite and survivor checks before its own type
    // decides on repeats. Ids come out in table order, and without the table the pool is empty.
    std::vector<EventBuffId> pool;
    const ConfigEventSkillBuff* table = ConfigManager::EventSkillBuff();
    if (table == nullptr) return pool;
    const ConfigHeroSkillBuff* heroBuffs = ConfigManager::HeroSkillBuff();
    const ConfigBuffStat* buffs = ConfigManager::BuffStat();
    for (const ConfigEventSkillBuffRecord& row : table->Records()) {
        if (chapter < row.RequiredChapter) continue;
        // Rarity None asks for rows of every rarity.
        if (rarity != EventBuffRarity::None && rarity != row.Rarity) continue;
        if (row.RequiredSkillBuff != EventBuffId::None &&
            GetNumEventSkillBuffReceived(row.RequiredSkillBuff) < 1)
            continue;
        if (GetSurvivorCount() < row.RequiredSurvivor) continue;
        const int32_t received = GetNumEventSkillBuffReceived(row.Id);
        const std::string name = engine::EnumName(row.Id);
        // Stays false unless a case below sets it, so a row of a type not handled here is not
        // offered.
        bool offer = false;
        switch (row.Type) {
            case EventBuffType::HeroSkillBuff: {
                const auto* r =
                    heroBuffs ? heroBuffs->GetById(VantorUtils::ParseEnum<HeroSkillBuffId>(name)) : nullptr;
                // The limit comes from the hero skill buff's own row, but it is compared with the
                // count kept under the event id. Without such a row there is no offer.
                offer = r != nullptr && UnderStackLimit(r->Stackable, received);
                break;
            }
            case EventBuffType::Buff: {
                const auto* r = buffs ? buffs->GetId(VantorUtils::ParseEnum<BuffId>(name)) : nullptr;
                offer = r != nullptr && UnderStackLimit(r->Stackable, received);
                break;
            }
            case EventBuffType::Skill:
                // A skill has no stack limit to look up; it is offered until it has been received
                // once.
                offer = received == 0;
                break;
        }
        if (offer) pool.push_back(row.Id);
    }
    return pool;
}

// ---- random rewards ----

int32_t StatsManager::RunChapter(const char* what) const {
    // Callers take 0 to mean that there is no day system, so a real chapter must not be 0.
    if (DaySystemManager* days = _daySystemManager.Get()) return days->CurrentChapter();
    engine::Debug::LogError(std::string(what) + " needs the run's day system");
    return 0;
}

void StatsManager::AddRandomSkill() {
    DaySystemManager* days = _daySystemManager.Get();
    if (days == nullptr) {
        // Called only for its error line; the returned chapter is not needed.
        RunChapter("A random skill");
        return;
    }
    const EventBuffRarity rarity = days->GetRandomRaritySkill();
    RandomRewardOffer offer;
    offer.Type = RewardType::RandomSkill;
    offer.PoolEventBuffId = GetPoolEventSkillBuffAvailable(rarity, days->CurrentChapter());
    Orvik::UIManager::ShowPopup("RandomSkillSurvivor", std::move(offer));
}

void StatsManager::AddRandomSurvivor() {
    const int32_t chapter = RunChapter("A random survivor");
    if (chapter == 0) return;
    const ConfigRandomSurvivorRate* rates = ConfigManager::RandomSurvivorRate();
    const ConfigRandomSurvivorRateRecord* row = rates ? rates->GetByChapter(chapter) : nullptr;
    if (row == nullptr) {
        engine::Debug::LogError("No ConfigRandomSurvivorRate row for chapter " + std::to_string(chapter));
        AddRandomSkill();
        return;
    }
    // The rarity is drawn first, and the pool then holds only survivors of that rarity not yet
    // recruited. Other rarities are not tried when it comes out empty.
    const SurvivorRarity rarity = VantorUtils::GetRandomKeyInDict(row->GetDictRate(), false);
    RandomRewardOffer offer;
    offer.Type = RewardType::RandomSurvivor;
    if (const ConfigSurvivor* survivors = ConfigManager::Survivor())
        for (const ConfigSurvivorRecord* s : survivors->GetByRarity(rarity))
            if (!IsSurvivorRecruited(s->Id)) offer.PoolSurvivorId.push_back(s->Id);
    // Also reached when the survivor table is missing. A random skill takes the survivor's place,
    // with its own offer, and this one is dropped.
    if (offer.PoolSurvivorId.empty()) {
        AddRandomSkill();
        return;
    }
    Orvik::UIManager::ShowPopup("RandomSkillSurvivor", std::move(offer));
}

// ---- level-up skill choices ----

engine::Task<void> StatsManager::ShowSelectSkillMultiTime(int32_t n) {
    // Holds the sheet across the waits, since its other owners may let go while a popup is open.
    // It is null if no shared_ptr owns the sheet, hence the need for std::make_shared.
    const std::shared_ptr<StatsManager> keep = weak_from_this().lock();
    // Each choice ends before the next begins, and each draws its rarity and pool anew, so a pick
    // can change what the following popup offers.
    for (int32_t i = 0; i < n; ++i) co_await ShowSelectSkillPopup();
}

engine::Task<void> StatsManager::ShowSelectSkillPopup() {
    // Must stay the first local: locals are destroyed in reverse order, so both guards below write
    // to the sheet's fields before this reference is released.
    const std::shared_ptr<StatsManager> keep = weak_from_this().lock();
    PendingChoice pending(_pendingSkillChoices);
    // One choice popup at a time: a later series waits for the open one to end.
    while (_skillChoiceOpen) co_await engine::NextFrame();
    // Nothing suspends between the loop's last check and this line, so on the one main thread two
    // waiting routines cannot both take the turn.
    ChoiceTurn turn(_skillChoiceOpen);

    DaySystemManager* days = _daySystemManager.Get();
    if (days == nullptr) {
        RunChapter("A skill choice");
        co_return;
    }
    const EventBuffRarity rarity = days->GetRandomRaritySkill();
    // The offer comes from the sheet bound to the battle (this one in every run).
    BattleManager* battle = Battle();
    const StatsManager* sheet = battle && battle->GetStatsManager() ? battle->GetStatsManager().get() : this;
    SkillSelectOffer offer;
    offer.ListEventBuffId = VantorUtils::GetListRandomDistinctValueInList(
        sheet->GetPoolEventSkillBuffAvailable(rarity, days->CurrentChapter()), 3);
    // Checked before the battle is paused, so an empty offer ends the routine without touching
    // Pause.
    if (offer.ListEventBuffId.empty()) {
        engine::Debug::LogWarning("No skill buff to offer of rarity " + engine::EnumName(rarity));
        co_return;
    }
    if (battle) battle->Pause = true;
    // The battle can go away while the popup is open, so it is looked up again through the Ref
    // afterwards instead of using the raw pointer.
    const engine::Ref<BattleManager> battleRef(battle);
    co_await Orvik::UIManager::ShowPopupWaitToHide("SkillSelect", std::move(offer));
    // A lost battle stays paused.
    if (BattleManager* b = battleRef.Get(); b && b->BattleState() != BattleState::Lose) b->Pause = false;
}

// ---- factors and saving ----

EventStatRewardModel& StatsManager::RecalculateStat(EventStatRewardModel& stat) const {
    // Only EXP and Food have a factor; any other stat goes back untouched, without its text being
    // parsed.
    float factor = 1;
    if (stat.StatType == EventStatsReward::EXP)
        factor = _expBonusFactor;
    else if (stat.StatType == EventStatsReward::Food)
        factor = _foodConsumeFactor;
    else
        return stat;
    const std::optional<int64_t> n = engine::ParseInt64(stat.NumStr);
    if (!n) {
        engine::Debug::LogError("Stat amount \"" + stat.NumStr + "\" is no whole number");
        return stat;
    }
    // At a factor of 1.5, "3" gives 4.5 and becomes 4, while "5" gives 7.5 and becomes 8. The
    // product is a float, so whole amounts above 16,777,216 may lose their last digits.
    const float scaled = engine::RoundHalfEven(factor * static_cast<float>(*n));
    stat.NumStr = std::to_string(static_cast<int64_t>(scaled));
    return stat;
}

std::shared_ptr<StatManagerSaveModel> StatsManager::GetSaveModel() const {
    // Keep this list in step with the constructor that takes a model: a field left out here comes
    // back with the model's default when the run is resumed.
    auto m = std::make_shared<StatManagerSaveModel>();
    m->Level = _level;
    m->Exp = _exp;
    m->Food = _food;
    m->SurvivorLimit = _survivorLimit;
    m->Dmg = _dmg;
    m->MaxHp = _maxHp;
    // The raw field, not the value clamped by GetCurrentHP().
    m->CurrentHp = _currentHp;
    m->ListSurvivorRecruited = _listSurvivorRecruited;
    m->FoodConsumeFactor = _foodConsumeFactor;
    m->HpRateRestoreAfterBattle = _hpRateRestoreAfterBattle;
    m->HpRateRestoreLevelUp = _hpRateRestoreLevelUp;
    m->ExpBonusFactor = _expBonusFactor;
    m->DictTowerLevel = _dictTowerLevel;
    m->ListSkillUnlocked = _listSkillUnlocked;
    m->ListBuffAll = _listBuffAll;
    m->ListSkillBuff = _listSkillBuff;
    m->DctEventSkillBuffReceived = _dctEventSkillBuffReceived;
    m->MainTowerLevel = _mainTowerLevel;
    return m;
}

}  // namespace Vantor
