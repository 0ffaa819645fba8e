// PlayerSaveData and the saved run's models: defaults, round trips in order, sharing and bad records.
#include "PlayerDataFixture.h"

using namespace Vantor;

namespace playerdatatest {
namespace {

// Checks how PlayerSaveData keeps a run, from setting its models to reading them back after
// another Setup. Snapshot and Stats build filled models, which the tests hand over, save and
// compare with the loaded ones as JSON text. The store shares the day model with the caller, so
// later edits to it are part of the next save. A stored plan without days is reported as null
// although the model behind it exists, while the stats are present in every case tested here.
std::shared_ptr<DaySystemSaveModel> Snapshot() {
    auto d = std::make_shared<DaySystemSaveModel>();
    d->CurrentDay = 7;
    d->CurrentChapter = 2;
    // Insertion order differs from key order on purpose.
    for (int32_t day : {7, 2, 12, 1}) {
        DayEventModel e;
        e.Day = day;
        // Days 7, 2, 12 and 1 give 1, 2, 0 and 1, so three different event types are stored.
        e.EventType = static_cast<EventType>(day % 3);
        e.Catalog = static_cast<ChoiceEventCatalog>(day % 2);
        // One day has a text id and the others an empty one, so both kinds go through the save.
        e.EventID = day == 7 ? "Battle_7" : "";
        e.IsShow = day != 2;
        e.IsNail = day == 12;
        d->DctDayEvent[day] = e;
    }
    // Key 1 goes in before key 0, so a map sorted by key would be noticed in the stored text.
    d->DctRandomEventRate[static_cast<RandomEventType>(1)] = 0.25f;
    d->DctRandomEventRate[static_cast<RandomEventType>(0)] = 0.75f;
    d->DctFortuneRate[static_cast<RandomEventLuckType>(0)] = 1.5f;
    d->DctChoiceEventRate[static_cast<ChoiceEventLuckType>(0)] = 3;
    d->PoolChoiceEventAppeared = {static_cast<ChoiceEventCatalog>(1), static_cast<ChoiceEventCatalog>(0)};
    d->DctRandomSkillRate[static_cast<EventBuffRarity>(0)] = 9;
    return d;
}

// Fills the stats with values that differ from the defaults checked elsewhere, such as a
// SurvivorLimit of 6 instead of 3. A field lost in saving therefore shows up as a difference.
std::shared_ptr<StatManagerSaveModel> Stats() {
    auto s = std::make_shared<StatManagerSaveModel>();
    s->Level = 4;
    s->Exp = 120;
    s->Food = 33;
    s->SurvivorLimit = 6;
    s->Dmg = 12.5f;
    s->MaxHp = 1300;
    s->CurrentHp = 870.25f;
    s->ListSurvivorRecruited = {static_cast<SurvivorId>(2), static_cast<SurvivorId>(1)};
    s->FoodConsumeFactor = 0.9f;
    s->HpRateRestoreAfterBattle = 0.1f;
    s->HpRateRestoreLevelUp = 0.2f;
    s->ExpBonusFactor = 1.5f;
    s->DictTowerLevel = {{3, 2}, {0, 1}};
    s->ListSkillUnlocked = {static_cast<HeroSkillId>(1)};
    // The same buff twice: the list must keep both entries, as a set would not.
    s->ListBuffAll = {static_cast<BuffId>(1), static_cast<BuffId>(1)};
    s->ListSkillBuff = {static_cast<HeroSkillBuffId>(1)};
    s->DctEventSkillBuffReceived = {{static_cast<EventBuffId>(1), 2}};
    return s;
}

// Turns a model into JSON text so that two can be compared whole. Maps are written in insertion
// order, so equal text also means equal order.
std::string Text(const DaySystemSaveModel& m) {
    return engine::json::Dump(engine::json::ToJson(m));
}
std::string Text(const StatManagerSaveModel& m) {
    return engine::json::Dump(engine::json::ToJson(m));
}

TEST_F(PlayerDataTest, ASnapshotResumesWhole) {
    SetupPlayer();
    const auto days = Snapshot();
    const auto stats = Stats();
    manager_->SaveData->SaveDayProgressData(days);
    manager_->SaveData->SaveStatData(stats);
    manager_->SaveData->SetUseSaveData(true);
    EXPECT_EQ(manager_->SaveData->GetDayProgressData(), days);  // shared, not copied
    // Enum-keyed maps are stored by member name, in insertion order.
    const std::string stored = *Stored("SaveData");
    // The expected text is built from EnumName, so it follows a renamed member; the entry for
    // value 1 stands first because it was inserted first.
    const std::string rates = "\"DctRandomEventRate\":{\"" +
                              engine::EnumName(static_cast<RandomEventType>(1)) + "\":0.25,\"" +
                              engine::EnumName(static_cast<RandomEventType>(0)) + "\":0.75}";
    EXPECT_NE(stored.find(rates), std::string::npos) << stored;

    SetupPlayer();
    PlayerSaveData& save = *manager_->SaveData;
    EXPECT_TRUE(save.HaveSaveData());
    const auto loaded = save.GetDayProgressData();
    ASSERT_NE(loaded, nullptr);
    // The loaded model is another object after Setup, so the contents are compared and not the
    // pointers.
    EXPECT_EQ(Text(*loaded), Text(*days));
    EXPECT_EQ(Text(*save.GetStatData()), Text(*stats));
    std::vector<int32_t> order;
    for (const auto& [day, e] : loaded->DctDayEvent) order.push_back(day);
    EXPECT_EQ(order, (std::vector<int32_t>{7, 2, 12, 1}));
    EXPECT_EQ(loaded->DctDayEvent.at(7).EventID, "Battle_7");
    EXPECT_EQ(loaded->CurrentDay - 1, 6);  // the loop stands on day 6 and replays day 7
    EXPECT_EQ(loaded->CurrentChapter, 2);
    EXPECT_FLOAT_EQ(save.GetStatData()->CurrentHp, 870.25f);
    // Tower 3 was inserted before tower 0 and is still first after loading.
    EXPECT_EQ(save.GetStatData()->DictTowerLevel.begin()->first, 3);
}

TEST_F(PlayerDataTest, LaterChangesOfTheRunReachTheNextSave) {
    SetupPlayer();
    const auto days = Snapshot();
    manager_->SaveData->SaveDayProgressData(days);
    // Edits the model after it was handed over. The store holds the same object, so the save made
    // by the next call includes this text.
    days->DctDayEvent[2].EventID = "Drawn_later";
    manager_->SaveData->SetUseSaveData(true);
    // Declining "Continue" clears the flag only.
    manager_->SaveData->SetUseSaveData(false);
    SetupPlayer();
    EXPECT_FALSE(manager_->SaveData->HaveSaveData());
    ASSERT_NE(manager_->SaveData->GetDayProgressData(), nullptr);
    EXPECT_EQ(manager_->SaveData->GetDayProgressData()->DctDayEvent.at(2).EventID, "Drawn_later");
    // Three saves: the day progress, the flag set and the flag cleared. The second Setup reads the
    // record without raising the version.
    EXPECT_EQ(manager_->SaveData->GetLocalModel()->Version, 3);
}

TEST_F(PlayerDataTest, StoredRunRecords) {
    struct Case {
        const char* name;
        const char* stored;
        bool loads;  // false: "Load Data Error SaveData" and the default model
        bool have;
        bool hasPlan;
        int32_t survivorLimit;
        float expBonus;
    };
    const Case cases[] = {
        {"missing fields keep their defaults", R"({"HaveSaveData":true,"StatData":{"Level":4}})", true, true,
         false, 3, 1},
        {"nulls keep their defaults", R"({"HaveSaveData":true,"DaySystemData":null,"StatData":null})", true,
         true, false, 3, 1},
        {"an empty plan counts as absent", R"({"HaveSaveData":true,"DaySystemData":{"CurrentDay":4}})", true,
         true, false, 3, 1},
        {"a plan", R"({"HaveSaveData":true,"DaySystemData":{"DctDayEvent":{"3":{"Day":3}}}})", true, true,
         true, 3, 1},
        {"stored stats over the defaults", R"({"StatData":{"SurvivorLimit":5,"ExpBonusFactor":2}})", true,
         false, false, 5, 2},
        {"wrong type", R"({"HaveSaveData":"yes"})", false, false, false, 3, 1},
        {"a day key that is no number", R"({"DaySystemData":{"DctDayEvent":{"x":{}}}})", false, false, false,
         3, 1},
        {"an unknown enum name", R"({"StatData":{"ListBuffAll":["NoSuchBuff"]}})", false, false, false, 3, 1},
        {"a number out of range", R"({"StatData":{"Level":1e40}})", false, false, false, 3, 1},
        {"truncated", R"({"HaveSaveData":true,"StatDa)", false, false, false, 3, 1},
        {"not an object", R"([1,2,3])", false, false, false, 3, 1},
        {"empty", "", false, false, false, 3, 1},
    };
    for (const Case& c : cases) {
        log_.clear();
        Store("SaveData", c.stored);
        SetupPlayer();
        const PlayerSaveData& save = *manager_->SaveData;
        // Checks both directions: a bad record must log the error, and a usable one must not.
        EXPECT_EQ(LoggedError("Load Data Error SaveData"), !c.loads) << c.name;
        // A record that fails is dropped whole: the truncated one begins with HaveSaveData true,
        // yet the flag reads false.
        EXPECT_EQ(save.HaveSaveData(), c.have) << c.name;
        // A CurrentDay of 4 without any day events still gives null, while a single day entry is
        // enough for a plan.
        EXPECT_EQ(save.GetDayProgressData() != nullptr, c.hasPlan) << c.name;
        ASSERT_NE(save.GetStatData(), nullptr) << c.name;
        EXPECT_EQ(save.GetStatData()->SurvivorLimit, c.survivorLimit) << c.name;
        EXPECT_EQ(save.GetStatData()->ExpBonusFactor, c.expBonus) << c.name;
        // No record sets this field, so it stays 1 even where other stats were read from the
        // record.
        EXPECT_EQ(save.GetStatData()->FoodConsumeFactor, 1) << c.name;
    }
}

TEST_F(PlayerDataTest, NullSnapshotsAreReplacedByDefaults) {
    SetupPlayer();
    manager_->SaveData->SaveDayProgressData(nullptr);
    manager_->SaveData->SaveStatData(nullptr);
    ASSERT_NE(manager_->SaveData->GetStatData(), nullptr);
    EXPECT_EQ(manager_->SaveData->GetStatData()->SurvivorLimit, 3);
    // Read from the model directly, because GetDayProgressData also returns null for an empty plan
    // and could not tell the two apart.
    EXPECT_NE(manager_->SaveData->GetLocalModel()->DaySystemData, nullptr);
}

}  // namespace
}  // namespace playerdatatest
