// PlayerDataManager: first start, reloads, the ready flag, the energy loop and reward grants.
#include <cmath>
#include <limits>

#include "PlayerDataFixture.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/VantorUtils.h"

using namespace Vantor;

namespace playerdatatest {
namespace {

// Takes PlayerDataManager through empty and damaged storage, repeated and overlapping Setup calls,
// scene loads and reward grants. A test queues records if it needs them, lets Setup build the
// stores, acts on them and checks memory or the stored text. Each Setup replaces the stores, so
// pointers and subscriptions taken earlier do not belong to the new ones. Inventory saves are
// counted by reading the model's Version before and after a step. The energy tests move frames and
// the wall clock separately, since frames make the loop tick and the clock decides how much energy
// has come back.
int32_t InvenVersion(PlayerDataManager& m) {
    return m.EquipInven->GetLocalModel()->Version;
}

TEST_F(PlayerDataTest, FirstStartOnAnEmptyStoreGivesANewPlayer) {
    // The component exists from SetUp on, but without a finished Setup it is neither handed out as
    // ready nor has any currency handle.
    EXPECT_EQ(PlayerDataManager::GetReady(), nullptr);
    EXPECT_EQ(manager_->Gold, nullptr);
    SetupPlayer();
    PlayerDataManager& m = *manager_;
    EXPECT_EQ(PlayerDataManager::GetReady(), manager_);
    for (VantorCurrency* c : {m.Gold.get(), m.Gem.get(), m.EnhanceMat.get()}) EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(m.Gold->CurrencyName(), "Gold");
    EXPECT_EQ(m.EnhanceMat->CurrencyName(), "EnhanceMat");
    EXPECT_TRUE(m.EquipInven->Items().empty());
    // The six slots appear although nothing was stored, in the order of Define::EquipmentSlotTypes
    // and with an empty Uid meaning nothing is worn.
    ASSERT_EQ(m.Equipment->Slots().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.Equipment->Slots()[i].Type, Define::EquipmentSlotTypes[i]);
        EXPECT_TRUE(m.Equipment->Slots()[i].EquipUid.empty());
    }
    EXPECT_EQ(m.Talent->GetLevel(TalentType::Hp), 1);
    // The level reads as 1 while the total is 0, because GetLevel has a floor of 1 and the total
    // counts levels as stored.
    EXPECT_EQ(m.Talent->GetTotalLevelPoint(), 0);
    const EnergyModel& e = *m.Energy->GetLocalModel();
    EXPECT_EQ(e.Value, 0);
    EXPECT_EQ(e.Capping, 30);
    // 1440 seconds are 24 minutes for one point.
    EXPECT_EQ(e.Pacing, 1440);
    EXPECT_EQ(e.LastRecoverTime, 0);
    EXPECT_EQ(m.MilestoneReward->GetAdventureChapter(), 1);
    EXPECT_EQ(m.MilestoneReward->ClaimedChapter(), 0);
    EXPECT_TRUE(m.Profile->FirstTimeLogin());
    EXPECT_FALSE(m.Tutorial->IsCompelteEquipment());
    EXPECT_FALSE(m.SaveData->HaveSaveData());
    ASSERT_NE(m.SaveData->GetStatData(), nullptr);
    EXPECT_EQ(m.SaveData->GetStatData()->SurvivorLimit, 3);
    EXPECT_EQ(m.SaveData->GetStatData()->FoodConsumeFactor, 1);
    EXPECT_EQ(m.SaveData->GetStatData()->ExpBonusFactor, 1);
    EXPECT_EQ(m.SaveData->GetDayProgressData(), nullptr);  // an empty plan counts as no snapshot
    EXPECT_EQ(m.SaveData->GetLocalModel()->DaySystemData->CurrentDay, 0);
    // Atk_1 adds nothing and no equipment is worn, so 10 is the attack without any bonus. The 1000
    // and 10 below are the bonuses of the rows Hp_1 and Food_1.
    EXPECT_EQ(VantorUtils::GetHeroTotalAtk(), 10);
    EXPECT_EQ(VantorUtils::GetShelterHP(), 1000);
    EXPECT_EQ(VantorUtils::GetTalentFood(), 10);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
    // Loading writes nothing; the slot repair reaches storage with the next change. The reads below take
    // real time: the clock stands still meanwhile, so the energy loop's first tick cannot write.
    engine::Time::SetTimeScale(0);
    // A missing optional means no record at all, which differs from a record holding empty text.
    for (const char* key : {"EquipInven", "Equipment", "Talent", "Energy", "MilestoneReward", "Profile",
                            "SaveData", "Tutorial", "Currency"})
        EXPECT_FALSE(Stored(key).has_value()) << key;
}

TEST_F(PlayerDataTest, UnreadableRecordsGiveDefaultStoresAndSetupCompletes) {
    const char* keys[] = {"EquipInven",      "Equipment", "Talent",   "Energy",
                          "MilestoneReward", "Profile",   "SaveData", "Tutorial"};
    const char* records[] = {
        R"({"Version":1,)",   // truncated
        "\xff\xfe not json",  // corrupted
        R"({"Items":5,"Slots":{},"DctLevels":[],"Value":"x","Chapter":true,"FirstTimeLogin":0,)"
        R"("HaveSaveData":1,"Equipment":"no"})",  // wrong types for every model
        R"("text")",                              // not an object
        "",                                       // empty
    };
    // The rounds share one manager, so each bad record also has to replace the stores left by the
    // round before. Clearing the log keeps an earlier round's errors from satisfying the checks.
    for (const char* record : records) {
        log_.clear();
        for (const char* key : keys) Store(key, record);
        SetupPlayer();
        // Each key must report its own error: one unreadable record does not keep the others from
        // being loaded.
        for (const char* key : keys)
            EXPECT_TRUE(LoggedError(std::string("Load Data Error ") + key)) << key << " " << record;
        EXPECT_TRUE(manager_->EquipInven->Items().empty());
        EXPECT_EQ(manager_->Equipment->Slots().size(), 6u);
        EXPECT_EQ(manager_->Energy->GetLocalModel()->Capping, 30);
        EXPECT_EQ(manager_->MilestoneReward->GetAdventureChapter(), 1);
        EXPECT_TRUE(manager_->Profile->FirstTimeLogin());
        EXPECT_FALSE(manager_->SaveData->HaveSaveData());
        EXPECT_FALSE(manager_->Tutorial->IsCompelteEquipment());
    }
}

TEST_F(PlayerDataTest, EverySetupReplacesTheStoresWithTheSavedState) {
    SetupPlayer();
    manager_->Gold->Add(250, "Test");
    manager_->Profile->SetFirstTimeLogin(false);
    manager_->Tutorial->SetEquipmentComplete(true);
    manager_->MilestoneReward->Update(1, 3);
    // Held as a copy, because the inventory it came from is replaced by the second Setup and the
    // Uid is compared after that.
    const EquipItemInfo item = manager_->EquipInven->AddItem("armor_1", EquipmentRarity::Epic, 2, true);
    manager_->Equipment->Equip(EquipmentType::Armor, item.Uid);
    manager_->Talent->LevelUp(TalentType::Food);
    // Used for comparing addresses only; nothing is read through it once Setup has replaced the
    // profile.
    const PlayerProfile* oldProfile = manager_->Profile.get();
    int events = 0;
    // Subscribed after the 250 gold were added, so that change is not counted.
    manager_->Gold->OnChangeValue.Subscribe([&](double, double) { ++events; });

    SetupPlayer();
    EXPECT_NE(manager_->Profile.get(), oldProfile);
    EXPECT_EQ(manager_->Gold->Value(), 250);
    EXPECT_FALSE(manager_->Profile->FirstTimeLogin());
    EXPECT_TRUE(manager_->Tutorial->IsCompelteEquipment());
    EXPECT_EQ(manager_->MilestoneReward->GetAdventureDayOfChapter(1), 3);
    ASSERT_EQ(manager_->EquipInven->Items().size(), 1u);
    EXPECT_EQ(manager_->EquipInven->Items()[0].Uid, item.Uid);
    EXPECT_EQ(manager_->EquipInven->Items()[0].Rarity, EquipmentRarity::Epic);
    EXPECT_EQ(manager_->EquipInven->Items()[0].Level, 2);
    EXPECT_TRUE(manager_->Equipment->IsEquipped(item.Uid));
    EXPECT_EQ(manager_->Talent->GetLevel(TalentType::Food), 2);
    // This would raise events to 1 if the old subscription had moved to the new currency handle.
    manager_->Gold->Add(1, "Test");
    EXPECT_EQ(events, 0);  // listeners of the old handle are not carried over
}

TEST_F(PlayerDataTest, NothingReadsTheStoresBeforeSetupCompleted) {
    // The fallback of 10 equals the real attack of a new player, so only the logged error shows
    // that the stores were not read. Shelter health falls back to 0 instead.
    EXPECT_EQ(VantorUtils::GetHeroTotalAtk(), 10);
    EXPECT_TRUE(LoggedError("GetHeroTotalAtk before the player data is set up"));
    EXPECT_EQ(VantorUtils::GetShelterHP(), 0);
    SetupPlayer();
    // The task is kept without being awaited, to look at the state in between: the ready flag is
    // already down when the call returns.
    engine::Task<void> again = manager_->Setup();
    EXPECT_FALSE(manager_->IsReady());  // the stores are being replaced
    EXPECT_EQ(PlayerDataManager::GetReady(), nullptr);
    // Before the second Setup this would have been 10; while the stores are being replaced the
    // getter gives 0 rather than an old value.
    EXPECT_EQ(VantorUtils::GetTalentFood(), 0);
    Await(std::move(again));
    EXPECT_TRUE(manager_->IsReady());
    EXPECT_EQ(VantorUtils::GetTalentFood(), 10);
}

// Energy with a pacing of one second whose every change moves the wall clock on by a second: each
// Recover call raises one event, so the event count is the number of running loops times seconds.
TEST_F(PlayerDataTest, OneEnergyLoopRunsWhateverTheSetups) {
    // The cap of 1000 leaves room for the few points gained here, so a full store cannot stop the
    // events being counted.
    Store("Energy", R"({"Capping":1000,"LastRecoverTime":0,"Value":0,"Pacing":1})");
    struct Case {
        const char* name;
        bool overlapping;
    };
    // Both cases use the same manager, so the overlapping pair also has to end the loop left
    // running by the first case.
    for (const Case c : {Case{"in a row", false}, Case{"overlapping", true}}) {
        if (c.overlapping) {
            engine::Task<void> first = manager_->Setup();
            // Started while the first Setup is still held unawaited; both tasks must finish, and
            // one loop must remain.
            engine::Task<void> second = manager_->Setup();
            Await(std::move(first));
            Await(std::move(second));
        } else {
            SetupPlayer();
            SetupPlayer();
        }
        ASSERT_TRUE(manager_->IsReady()) << c.name;
        // Sets the last recovery to one second ago, so the first tick owes exactly one point. With
        // the stored 0 the elapsed time would be over a billion seconds and one tick would fill
        // the store.
        manager_->Energy->GetLocalModel()->LastRecoverTime =
            engine::WallClock::UtcNowMilliseconds() / 1000 - 1;
        int events = 0;
        manager_->Energy->OnEnergyChanged.Subscribe([&](int32_t) {
            ++events;
            // Moving the clock inside the listener makes one more point due at the next tick.
            // Without it the later ticks would find no time passed and raise no event.
            engine::WallClock::Advance(1000);
        });
        // Ticks fall at 1, 2 and 3 seconds, and the extra 30 frames keep the end away from a tick.
        // Two running loops would give about six events instead of three.
        Frames(60 * 3 + 30);  // 3.5 s of scaled time
        EXPECT_EQ(events, 3) << c.name;
    }
}

TEST_F(PlayerDataTest, EnergyLoopFillsANewPlayerOneSecondAfterSetup) {
    SetupPlayer();
    // 50 frames are about 0.83 s at 60 frames a second, before the first tick; the 15 that follow
    // bring it to about 1.08 s.
    Frames(50);
    EXPECT_EQ(manager_->Energy->Value(), 0);
    Frames(15);
    // With a last recovery of 0, 1767225600 / 1440 gives 1227240 points due, which the capping
    // cuts to 30.
    EXPECT_EQ(manager_->Energy->Value(), 30);
    EXPECT_EQ(manager_->Energy->GetLocalModel()->LastRecoverTime, kNowSeconds);
    // 23 minutes later one point spent is not yet back; at 24 minutes it is.
    manager_->Energy->Subtract(1);
    engine::WallClock::Advance(23 * 60 * 1000);
    // Moving the clock changes no energy by itself. 70 frames are more than a second, so the loop
    // ticks at least once and finds 1380 of the 1440 seconds passed.
    Frames(70);
    EXPECT_EQ(manager_->Energy->Value(), 29);
    engine::WallClock::Advance(60 * 1000);
    Frames(70);
    EXPECT_EQ(manager_->Energy->Value(), 30);
}

TEST_F(PlayerDataTest, TheManagerOutlivesSceneLoads) {
    SetupPlayer();
    manager_->Gold->Add(5, "Test");
    engine::SceneManager::Register("scene_other", [](engine::Scene&) {
        // A scene that brings its own manager: the kept one stays the instance.
        engine::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    });
    // The loaded scene runs the registered builder, which adds a second manager while the first
    // one is still alive.
    engine::SceneManager::LoadScene("scene_other");
    Frames(70);
    ASSERT_EQ(PlayerDataManager::GetReady(), manager_);
    // The text is compared as logged, spelling included.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Already has intsance of Vantor.PlayerDataManager"));
    EXPECT_EQ(manager_->Gold->Value(), 5);
    EXPECT_EQ(manager_->Energy->Value(), 30);  // the energy loop kept running
}

TEST_F(PlayerDataTest, GetCurrencyByName) {
    SetupPlayer();
    EXPECT_EQ(manager_->GetCurrency(VantorCurrencyName::Gold), manager_->Gold.get());
    EXPECT_EQ(manager_->GetCurrency(VantorCurrencyName::Gem), manager_->Gem.get());
    EXPECT_EQ(manager_->GetCurrency(VantorCurrencyName::EnhanceMat), manager_->EnhanceMat.get());
    // The casts make values that name no currency, one past the last and one below the first; the
    // lookup answers null for both.
    EXPECT_EQ(manager_->GetCurrency(static_cast<VantorCurrencyName>(3)), nullptr);
    EXPECT_EQ(manager_->GetCurrency(static_cast<VantorCurrencyName>(-1)), nullptr);
}

TEST_F(PlayerDataTest, MixedRewardAtFullEnergySavesTheInventoryOnce) {
    SetupPlayer();
    // Fills the energy to 30, so the 5 points in the reward have no room.
    manager_->Energy->CheatFull();
    const int32_t before = InvenVersion(*manager_);
    const auto granted =
        manager_->AddListItem("Gold:100;Energy:5;equipR_None_Milestone:2", SourceReason::MilestoneReward);
    EXPECT_EQ(manager_->Gold->Value(), 100);
    EXPECT_EQ(manager_->Energy->Value(), 30);
    EXPECT_EQ(manager_->EquipInven->Items().size(), 2u);
    // Two items were added but the version rises by one: the grant saves the inventory once, not
    // per item.
    EXPECT_EQ(InvenVersion(*manager_), before + 1);
    // One entry for gold, one for energy even though nothing could be added, and one for each of
    // the two equipment copies.
    ASSERT_EQ(granted.size(), 4u);
    EXPECT_EQ(granted[0].Type, ItemType::Gold);
    EXPECT_EQ(granted[0].Quantity, 100);
    EXPECT_EQ(granted[1].Type, ItemType::Energy);
    for (size_t i = 0; i < 2; ++i) {
        // The inventory was empty before, so item i lines up with the granted entry after gold and
        // energy.
        const VantorItemInfo& e = granted[2 + i];
        const EquipItemInfo& owned = manager_->EquipInven->Items()[i];
        EXPECT_EQ(e.Type, ItemType::Equipment);
        EXPECT_EQ(e.Quantity, 1);
        // The result names the item that was drawn, not the random id that was asked for, and its
        // type is Equipment instead of EquipRan.
        EXPECT_EQ(e.Id, VantorUtils::GetFullEquipId(owned));
        EXPECT_EQ(owned.Level, 1);
    }
    // Both saves are in the store.
    auto gold = Stored("Currency");
    ASSERT_TRUE(gold.has_value());
    EXPECT_NE(gold->find("\"Gold\":100"), std::string::npos) << *gold;
    auto inven = Stored("EquipInven");
    ASSERT_TRUE(inven.has_value());
    // Finding the second item's Uid shows that the single save was made after both items were
    // added.
    EXPECT_NE(inven->find(manager_->EquipInven->Items()[1].Uid), std::string::npos);
}

TEST_F(PlayerDataTest, EveryItemTypeIsGranted) {
    SetupPlayer();
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        VantorItemInfo item;
        size_t results;  // entries granted
        double gold, gem, mat;
        int32_t energy;
        size_t items;        // inventory size after the grant
        int inventorySaves;  // saves of "EquipInven" by the grant
    };
    // The balances and counts accumulate from one case to the next.
    const Case cases[] = {
        {"gold", {"Gold", ItemType::Gold, 12.5}, 1, 12.5, 0, 0, 0, 0, 0},
        {"gem", {"Gem", ItemType::Gem, 3}, 1, 12.5, 3, 0, 0, 0, 0},
        {"enhance material", {"EnhanceMat", ItemType::EnhanceMat, 7}, 1, 12.5, 3, 7, 0, 0, 0},
        {"a negative amount is no cost", {"Gold", ItemType::Gold, -5}, 1, 12.5, 3, 7, 0, 0, 0},
        {"energy, truncated", {"Energy", ItemType::Energy, 4.9}, 1, 12.5, 3, 7, 4, 0, 0},
        {"fixed equipment", {"helmet_1_2_3", ItemType::Equipment, 1}, 1, 12.5, 3, 7, 4, 1, 1},
        {"2.5 copies make 3", {"armor_1_1", ItemType::Equipment, 2.5}, 3, 12.5, 3, 7, 4, 4, 1},
        {"random equipment", {"equipR_Armor_Milestone", ItemType::EquipRan, 1}, 1, 12.5, 3, 7, 4, 5, 1},
        {"no copies: still one save", {"armor_1_1", ItemType::Equipment, 0}, 0, 12.5, 3, 7, 4, 5, 1},
        {"unknown rate set", {"equipR_None_Nope", ItemType::EquipRan, 2}, 0, 12.5, 3, 7, 4, 5, 1},
        {"unreadable id", {"nothing", ItemType::Equipment, 1}, 0, 12.5, 3, 7, 4, 5, 1},
        {"none", {"Gold", ItemType::None, 5}, 0, 12.5, 3, 7, 4, 5, 0},
        {"unknown type", {"Gold", static_cast<ItemType>(99), 5}, 0, 12.5, 3, 7, 4, 5, 0},
        {"NaN gold", {"Gold", ItemType::Gold, nan}, 0, 12.5, 3, 7, 4, 5, 0},
        {"infinite copies", {"armor_1_1", ItemType::Equipment, inf}, 0, 12.5, 3, 7, 4, 5, 0},
        {"infinite energy", {"Energy", ItemType::Energy, inf}, 0, 12.5, 3, 7, 4, 5, 0},
    };
    for (const Case& c : cases) {
        const int32_t before = InvenVersion(*manager_);
        const auto granted = manager_->AddListItem(std::vector<VantorItemInfo>{c.item}, SourceReason::Test);
        EXPECT_EQ(granted.size(), c.results) << c.name;
        // Exact comparison works because 12.5 and the whole amounts have exact binary forms.
        EXPECT_EQ(manager_->Gold->Value(), c.gold) << c.name;
        EXPECT_EQ(manager_->Gem->Value(), c.gem) << c.name;
        EXPECT_EQ(manager_->EnhanceMat->Value(), c.mat) << c.name;
        EXPECT_EQ(manager_->Energy->Value(), c.energy) << c.name;
        EXPECT_EQ(manager_->EquipInven->Items().size(), c.items) << c.name;
        // An equipment entry costs one save even when it adds nothing, as with 0 copies or an
        // unreadable id. Entries of type None, of an unknown type or with an amount that is not
        // finite cost none.
        EXPECT_EQ(InvenVersion(*manager_) - before, c.inventorySaves) << c.name;
    }
    // The id helmet_1_2_3 splits into the item helmet_1, rarity 2, which is Epic when Common is 0,
    // and level 3.
    const EquipItemInfo& fixed = manager_->EquipInven->Items()[0];
    EXPECT_EQ(fixed.Id, "helmet_1");
    EXPECT_EQ(fixed.Rarity, EquipmentRarity::Epic);
    EXPECT_EQ(fixed.Level, 3);
    // Index 0 is the helmet and 1 to 3 are the armor copies, so 4 is the random draw. Its slot was
    // limited to Armor, and the table has just armor_1 there.
    EXPECT_EQ(manager_->EquipInven->Items()[4].Id, "armor_1");
    EXPECT_TRUE(LoggedErrorContaining("not finite"));
}

TEST_F(PlayerDataTest, ABadEntryDoesNotStopTheRestOfAGrant) {
    SetupPlayer();
    const auto granted =
        manager_->AddListItem("equipR_None_Nope:1;Gem:2;Bogus:4;helmet_1_1:1", SourceReason::BattleReward);
    // The rate set Nope and the item Bogus are in no table, so two of the four entries drop out.
    // They leave no gaps: the gem entry moves up to index 0.
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].Type, ItemType::Gem);
    EXPECT_EQ(granted[1].Type, ItemType::Equipment);
    EXPECT_EQ(manager_->Gem->Value(), 2);
    EXPECT_EQ(manager_->EquipInven->Items().size(), 1u);
}

TEST_F(PlayerDataTest, AHugeEquipmentQuantityIsCapped) {
    SetupPlayer();
    const auto granted = manager_->AddListItem(
        std::vector<VantorItemInfo>{{"shoes_1_0", ItemType::Equipment, 1e12}}, SourceReason::Test);
    // 1e12 is beyond a 32-bit count; the grant stops at the limit, logs an error and still hands
    // out that many copies.
    EXPECT_EQ(granted.size(), static_cast<size_t>(PlayerDataManager::MaxEquipmentCopiesPerItem));
    EXPECT_TRUE(LoggedErrorContaining("copies"));
}

}  // namespace
}  // namespace playerdatatest
