// The saved player models read back what they wrote, and survive mutated records without harm.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/PlayerData/Model/EnergyModel.h"
#include "game/PlayerData/Model/EquipInvenModel.h"
#include "game/PlayerData/Model/EquipmentModel.h"
#include "game/PlayerData/Model/InventoryModel.h"
#include "game/PlayerData/Model/MilestoneRewardModel.h"
#include "game/PlayerData/Model/ProfileModel.h"
#include "game/PlayerData/Model/SaveDataModel.h"
#include "game/PlayerData/Model/TalentModel.h"
#include "game/PlayerData/Model/TutorialModel.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

using namespace Vantor;
using Tarnel::LocalPlayerData;

namespace {

// Writes saved player models to text, reads them back and compares the texts, first with intact
// records and then with randomly damaged ones. Text is the common step: a model counts as restored
// when writing it again gives the same string. FullRun and FullInventory supply well-filled
// records, so that nested maps, lists and enum values take part in both kinds of test. Mutate then
// damages such a text many times over, accepting a refused read but not a model that changes
// between two writes.
template <class T>
std::string Text(const T& m) {
    return LocalPlayerData::Serialize(m);
}

SaveDataModel FullRun() {
    SaveDataModel m;
    m.Version = 9;
    m.HaveSaveData = true;
    m.DaySystemData->CurrentDay = 3;
    // Day 3 goes in before day 1, and the two events leave different fields empty, so both filled
    // and empty forms get written.
    m.DaySystemData->DctDayEvent[3] = DayEventModel{3, static_cast<EventType>(1), {}, "E_3", true, false};
    m.DaySystemData->DctDayEvent[1] =
        DayEventModel{1, {}, static_cast<ChoiceEventCatalog>(1), "", false, true};
    m.DaySystemData->DctFortuneRate[static_cast<RandomEventLuckType>(1)] = 0.5f;
    m.DaySystemData->PoolChoiceEventAppeared = {static_cast<ChoiceEventCatalog>(1)};
    m.StatData->ListSurvivorRecruited = {static_cast<SurvivorId>(1)};
    m.StatData->DictTowerLevel = {{2, 1}};
    m.StatData->DctEventSkillBuffReceived = {{static_cast<EventBuffId>(1), 4}};
    return m;
}

EquipInvenModel FullInventory() {
    EquipInvenModel m;
    m.Items = {{"0f8fad5b-d9cb-469f-a165-70867728950e", "helmet_1", 3, EquipmentRarity::Epic},
               {"7c9e6679-7425-40de-944b-e07fc1f90ae7", "armor_1", 1, EquipmentRarity::Common}};
    return m;
}

TEST(PlayerModels, EachModelReadsBackWhatItWrote) {
    EnergyModel energy;
    // Negative and beyond the 32-bit range, so a narrowed or unsigned field would show up.
    energy.LastRecoverTime = -9000000000000;
    energy.Value = 7;
    EquipmentModel slots;
    // Only two slots and in an unusual order: reading the model must keep them as they are,
    // without any repair.
    slots.Slots = {{EquipmentType::Cuff, "x"}, {EquipmentType::Helmet, ""}};
    TalentModel talent;
    talent.DctLevels = {{TalentType::Food, 4}, {TalentType::Hp, 2}};
    MilestoneRewardModel milestone;
    milestone.Chapter = 2;
    milestone.ClaimedDay = 6;
    InventoryModel inventory;
    inventory.Items = {{"b", 1.5}, {"a", 2}};
    ProfileModel profile;
    profile.FirstTimeLogin = false;
    TutorialModel tutorial;
    tutorial.Equipment = true;

    auto check = [](const auto& model) {
        // decltype(model) is a const reference here; stripping both gives a type that can be
        // default-constructed and filled.
        std::remove_cvref_t<decltype(model)> back;
        std::string why;
        // ASSERT_TRUE returns from the lambda only, so the remaining models are still checked
        // after a failure.
        ASSERT_TRUE(LocalPlayerData::TryReadModel(Text(model), back, why)) << why;
        EXPECT_EQ(Text(back), Text(model));
    };
    check(energy);
    check(slots);
    check(talent);
    check(milestone);
    check(inventory);
    check(profile);
    check(tutorial);
    check(FullRun());
    check(FullInventory());
    // Pins the exact text: keys keep their insertion order, "b" before "a", and the whole number 2
    // is written without a fraction.
    EXPECT_EQ(Text(inventory), R"({"Version":0,"Items":{"b":1.5,"a":2}})");
}

TEST(PlayerModels, TheSavedRunsDirectTextIsItsTreesText) {
    SaveDataModel partless = FullRun();
    // Null parts have to be handled alike by the direct writer and by WriteJson.
    partless.DaySystemData = nullptr;
    partless.StatData = nullptr;
    for (const SaveDataModel& m : {FullRun(), SaveDataModel{}, partless}) {
        engine::json::Json tree;
        m.WriteJson(tree);
        // Compared as parsed trees, so differences in spacing or number format do not count.
        EXPECT_EQ(engine::json::Parse(Text(m)), tree) << Text(m);
    }
}

// Truncations, byte changes and spliced tokens: a read either fails cleanly or gives a model that
// writes and reads back stably.
template <class T>
void Mutate(const std::string& original, std::mt19937& rng) {
    // Wrong types, stray punctuation, numbers too large for a double (1e400) or for 32 bits
    // (9999999999), and an escaped zero character.
    static const char* tokens[] = {"null",      "[]",         "{}",           "-1",         "1e400",
                                   "\"\"",      "true",       "\"Mythical\"", ",",          ":",
                                   "\"Items\"", "9999999999", "0.5",          "\"\\u0000\""};
    std::uniform_int_distribution<int> kind(0, 2);
    for (int i = 0; i < 400; ++i) {
        std::string s = original;
        // Includes s.size() itself: valid for resize, which then changes nothing, and for insert,
        // which then appends.
        std::uniform_int_distribution<size_t> at(0, s.size());
        switch (kind(rng)) {
            case 0:
                s.resize(at(rng));
                break;
            case 1:
                // Capped at the last character, since s.size() is not a position to overwrite.
                // This needs a non-empty original. The new byte may be any value, including
                // invalid UTF-8.
                s[std::min(at(rng), s.size() - 1)] = static_cast<char>(rng() & 0xff);
                break;
            default:
                s.insert(at(rng), tokens[rng() % std::size(tokens)]);
                break;
        }
        T model;
        std::string why;
        // Refusing a damaged text is a valid outcome.
        if (!LocalPlayerData::TryReadModel(s, model, why)) continue;
        T again;
        // The comparison starts from this text, not from s, because an accepted mutation may lack
        // fields that the writer then fills in.
        const std::string written = Text(model);
        ASSERT_TRUE(LocalPlayerData::TryReadModel(written, again, why))
            << s << " -> " << written << ": " << why;
        EXPECT_EQ(Text(again), written) << s;
    }
}

TEST(PlayerModels, MutatedRecordsNeverHarm) {
    // A fixed seed shared by all calls below, so a failure can be repeated. Adding or reordering
    // calls changes the mutations of those that follow.
    std::mt19937 rng(20261226);
    Mutate<SaveDataModel>(Text(FullRun()), rng);
    Mutate<EquipInvenModel>(Text(FullInventory()), rng);
    EnergyModel energy;
    Mutate<EnergyModel>(Text(energy), rng);
    TalentModel talent;
    talent.DctLevels = {{TalentType::Atk, 3}};
    Mutate<TalentModel>(Text(talent), rng);
    EquipmentModel slots;
    slots.Slots = {{EquipmentType::Armor, "u"}};
    Mutate<EquipmentModel>(Text(slots), rng);
}

}  // namespace
