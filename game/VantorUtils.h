// The game's static utilities: reward and stat strings, equipment ids, item attack and random picks.
#pragma once

#include <tsl/ordered_map.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Number.h"
#include "engine/platform/Random.h"
#include "framework/Utils/ZunUtils.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/VantorEnums.h"
#include "game/EquipItemInfo.h"
#include "game/VantorItemInfo.h"

namespace Vantor {

struct ConfigEquipmentRarityRateRecord;

namespace VantorUtilsDetail {

// The weighted walk of every draw: the first key whose running single-precision sum reaches roll,
// else the last key. The map must not be empty.
template <class K>
const K& WalkWeights(const tsl::ordered_map<K, float>& weights, float roll) {
    float sum = 0;
    for (const auto& [key, weight] : weights) {
        sum += weight;
        if (roll <= sum) return key;
    }
    return weights.back().first;
}

}  // namespace VantorUtilsDetail

class VantorUtils {
  public:
    // ---- reward strings ("Gold:1000_2000;Gem:100;equipR_None_BattleChapter1:10") ----

    // Entries that parse, in order; bad entries are dropped.
    static std::vector<VantorItemInfo> ParseStringToListItemInfo(std::string_view text);
    // "id:quantity" or "id:min_max" (a whole number drawn in the range, a half to even); none when the
    // id has no ConfigItemType row (or a None row) or the quantity holds no number.
    static std::optional<VantorItemInfo> ParseStringToItemInfo(std::string_view entry);

    // ---- equipment ids ----

    // "<Id>_<rarity number>_<level>_<uid>".
    static std::string GetFullEquipId(const EquipItemInfo& info);
    // Reads a full id, or its first three or four parts (level 1 and no uid when absent). None with
    // fewer than three parts or a rarity that is not a whole number of a member.
    static std::optional<EquipItemInfo> GetEquipInfoFromFullId(std::string_view text);
    // Draws one item (level 1, no uid, not added anywhere) for "equipR_<EquipmentType>_<rate set>";
    // none when the type or the rate set is unknown or the type has no equipment.
    static std::optional<EquipItemInfo> OpenEquipRan(std::string_view text);
    // A uniform pick among the rows of the type (all rows for None). Empty, with an error line, when
    // there is none.
    static std::string RandomEquipmentItem(EquipmentType type);
    static EquipmentRarity GetRandomEquipRarity(const ConfigEquipmentRarityRateRecord& row);
    // Common when a list is empty or the lengths differ.
    static EquipmentRarity GetRandomEquipRarity(const std::vector<EquipmentRarity>& items,
                                                const std::vector<float>& weights);
    static bool IsMaxEquipRarity(EquipmentRarity rarity) { return rarity == EquipmentRarity::Mythical; }
    // BaseAtk x (1 + rarity bonus + level bonus), made whole (a half to even). A missing equipment row
    // gives 0 and a missing bonus row counts 0, each with an error line.
    static double GetAtkOfEquipment(const std::string& id, EquipmentRarity rarity, int32_t level);
    static std::string GetMilestoneRewardId(int32_t chapter, int32_t day);

    // ---- the hero's and the shelter's numbers from the talent and equipment stores ----
    // Each reads PlayerDataManager's stores; before its Setup has completed each gives its value for a
    // new player (10, 0, 0) with an error line. A missing talent row counts 0, with an error line.

    // ((worn equipment attack + 10) + Atk talent bonus) x (1 + worn Atk perks), made whole.
    static double GetHeroTotalAtk();
    // The Hp talent's bonus, unrounded.
    static double GetShelterHP();
    // The Food talent's bonus, unrounded.
    static double GetTalentFood();

    // ---- stat strings ("Gold:-50;HpRate:0.1") ----

    static EventStatRewardList ConvertStringToListStat(std::string_view text);
    // None unless the entry is exactly "name:number".
    static std::optional<EventStatRewardModel> ConvertStringToEventStatReward(std::string_view entry);
    // Display text of one stat change ("Gold-50", "Restore 10% Hp"). num that is no number is given
    // back unchanged, with an error line.
    static std::string GetDesciptionStatReward(EventStatsReward stat, std::string_view num);
    // The stat kinds whose amount is a whole number: EXP, Food, Gold, SurvivorLimit, SelectedSkill and
    // AllTowerLevelUp (the others are rates or hit points, read as decimals).
    static bool IsWholeNumberStat(EventStatsReward stat);

    // ---- luck ----

    static LuckType ConvertRandomEventLuckToLuckType(RandomEventLuckType luck);
    static LuckType ConvertChoiceEventLuckToLuckType(ChoiceEventLuckType luck);

    // ---- weighted and uniform picks ----

    // A roll in [isExcludeZero ? 1e-9 : 0, sum of the weights] walked in insertion order. An empty map
    // gives the key type's empty value with an error line.
    template <class K>
    static K GetRandomKeyInDict(const tsl::ordered_map<K, float>& weights, bool isExcludeZero);
    // Uniform pick by a new generator; an empty list gives the empty value with an error line.
    template <class T>
    static T GetRandomItemInList(const std::vector<T>& list);
    // With probability p an element as GetRandomItemInList, else the empty value.
    template <class T>
    static T GetRandomItemWithProbability(const std::vector<T>& list, double p);
    // quantity picks from the shared source, repeats possible; empty for an empty list.
    template <class T>
    static std::vector<T> GetListRandomInList(const std::vector<T>& list, int quantity);
    // min(quantity, count) distinct positions of the list, in shuffled order (the whole list shuffled
    // when it holds no more than asked for); empty when quantity <= 0.
    template <class T>
    static std::vector<T> GetListRandomDistinctValueInList(const std::vector<T>& list, int quantity);

    // A member name ignoring case, or a member's number; empty, unlisted or undefined text gives the
    // member with value 0.
    template <engine::NamedEnum E>
    static E ParseEnum(std::string_view text);

    // ---- geometry and small utilities ----

    static Direction GetDirection(engine::Vector3 pos, engine::Vector3 targetPos);
    // Euler angles in degrees: a rotation about z towards end (0 when the points nearly coincide).
    static engine::Vector3 RotateTowardsTarget(engine::Vector3 start, engine::Vector3 end);
    static std::string GetTowerName(TowerId towerId);
    static bool IsEnemy(const engine::GameObject* gameObject);
    // A draw from the float range [min, max], both ends included.
    static float GetRandomFloat(float min, float max) { return engine::Random::Range(min, max); }
    static int GetMinInt(int a, int b) { return a < b ? a : b; }
    // The second when the first is >= it.
    static float GetMinFloat(float a, float b) { return a >= b ? b : a; }
};

// ---- templates ----

template <class K>
K VantorUtils::GetRandomKeyInDict(const tsl::ordered_map<K, float>& weights, bool isExcludeZero) {
    if (weights.empty()) {
        engine::Debug::LogError("GetRandomKeyInDict: empty weight map");
        return K{};
    }
    float total = 0;
    for (const auto& entry : weights) total += entry.second;
    const float roll = engine::Random::Range(isExcludeZero ? 1e-9f : 0.f, total);
    return VantorUtilsDetail::WalkWeights(weights, roll);
}

template <class T>
T VantorUtils::GetRandomItemInList(const std::vector<T>& list) {
    if (list.empty()) {
        engine::Debug::LogError("GetRandomItemInList: empty list");
        return T{};
    }
    std::mt19937 generator(engine::Random::NewSeed());
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    return list[pick(generator)];
}

template <class T>
T VantorUtils::GetRandomItemWithProbability(const std::vector<T>& list, double p) {
    std::mt19937 generator(engine::Random::NewSeed());
    if (p > std::uniform_real_distribution<double>(0.0, 1.0)(generator)) return GetRandomItemInList(list);
    return T{};
}

template <class T>
std::vector<T> VantorUtils::GetListRandomInList(const std::vector<T>& list, int quantity) {
    std::vector<T> out;
    if (list.empty()) return out;
    for (int i = 0; i < quantity; ++i)
        out.push_back(list[static_cast<size_t>(Orvik::ZunUtils::RandomInt(static_cast<int>(list.size())))]);
    return out;
}

template <class T>
std::vector<T> VantorUtils::GetListRandomDistinctValueInList(const std::vector<T>& list, int quantity) {
    const int count = static_cast<int>(list.size());
    const int n = quantity < count ? quantity : count;
    if (n <= 0) return {};
    std::vector<T> copy = list;
    Orvik::ZunUtils::ShuffleList(copy);
    copy.resize(static_cast<size_t>(n));
    return copy;
}

template <engine::NamedEnum E>
E VantorUtils::ParseEnum(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return static_cast<E>(0);
    if (auto byName = engine::EnumParse<E>(text, true)) return *byName;
    if (auto number = engine::ParseInt64(text)) {
        const auto value = static_cast<E>(static_cast<std::underlying_type_t<E>>(*number));
        if (static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)) == *number &&
            engine::EnumIsDefined(value))
            return value;
    }
    return static_cast<E>(0);
}

}  // namespace Vantor
