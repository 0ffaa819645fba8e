// The counted inventory store and the quest center: rules, limits, saves, round trips, damaged records.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/time/Time.h"
#include "kit/LocalPlayerData/Implements/PlayerInventory.h"
#include "kit/LocalPlayerData/Implements/PlayerStatistics.h"
#include "kit/LocalPlayerData/Implements/QuestCenter.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/SaveFixture.h"

namespace {

using engine::SaveStore;
using Tarnel::InventoryItem;
using Tarnel::LocalPlayerData;
using Tarnel::QuestCenter;
using Tarnel::QuestItem;
using Tarnel::QuestModel;

// Exercises two stores that keep progress in the save database: an inventory of counted items and
// the quest center, a process-wide registry of quest models that reported actions give points to.
// A test changes a store through its public calls, then checks the values in memory, the
// callbacks, the log and the stored record. Version serves as the count of saves, so an unchanged
// Version shows that nothing was written. Round trips go through Reopen(), and the fixture fixes
// the clock so that time stamps can be compared exactly.
constexpr int64_t kNow = 1'800'000'000;  // UTC seconds
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Inventory = Tarnel::PlayerInventory<std::string>;

// Resets the state that outlives a test, both before and after each one: the player data, the
// quest registry, the inventory's static log hooks and the clock.
class StoreTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        LocalPlayerData::ResetForTests();
        QuestCenter::ResetForTests();
        // The fake clock takes milliseconds, while the stores stamp items in seconds.
        engine::WallClock::SetFake(kNow * 1000);
    }
    void TearDown() override {
        QuestCenter::ResetForTests();
        // The hooks are static and the tests' lambdas hold references to local variables, so a
        // hook left in place would be called with dead references by a later test.
        Inventory::LogEarn = nullptr;
        Inventory::LogSpend = nullptr;
        LocalPlayerData::ResetForTests();
        // An empty value ends the fake time.
        engine::WallClock::SetFake(std::nullopt);
        SaveTest::TearDown();
    }
    std::unique_ptr<Inventory> LoadedInventory(
        std::map<std::string, InventoryItem<std::string>> deposit = {}) {
        auto inv = std::make_unique<Inventory>("Bag");
        // Waits for the load, so callers get a store that is ready to use. A second store made
        // this way reads the same "Bag" record.
        Await(inv->Load(std::move(deposit)));
        return inv;
    }
    void Reopen() {
        // Closing and opening the same file makes later loads depend on what reached the database.
        SaveStore::Close();
        SaveStore::Open(DbPath());
    }
    engine::json::Json Stored(const std::string& key) {
        auto text = Await(SaveStore::Read(key));
        // A missing key gives a null JSON value instead of failing.
        return text ? engine::json::Parse(*text) : engine::json::Json();
    }
};

// ---- counted inventory ----

TEST_F(StoreTest, TheLimitRefusesAnAddButKeepsTheNewEntryAtZero) {
    auto inv = LoadedInventory();
    inv->SetLimit(10);
    ASSERT_TRUE(inv->Add("wood", 8, ""));
    // 8 + 3 would pass 10. The refusal still leaves an entry for the new id, so code that looks
    // for an item must check its Count and not just that GetItem finds it.
    EXPECT_FALSE(inv->Add("nails", 3, ""));
    ASSERT_NE(inv->GetItem("nails"), nullptr);
    EXPECT_EQ(inv->GetItem("nails")->Count, 0);
    EXPECT_EQ(inv->GetCount("nails"), 0);
    EXPECT_EQ(inv->GetTotal(), 8);
    // The limit itself is allowed: 8 + 2 = 10.
    EXPECT_TRUE(inv->Add("nails", 2, ""));
    EXPECT_EQ(inv->GetTotal(), 10);

    inv->SetLimit(0);  // no limit
    EXPECT_TRUE(inv->Add("wood", 1'000'000, ""));
    EXPECT_EQ(inv->GetTotal(), 1'000'010);
}

TEST_F(StoreTest, RefusedChangesChangeAndSaveNothing) {
    auto inv = LoadedInventory();
    ASSERT_TRUE(inv->Add("wood", 5, ""));
    // The add above has already raised Version, so the cases are compared with this value and not
    // with zero.
    const int32_t version = inv->GetLocalModel()->Version;
    struct Case {
        const char* what;
        std::function<bool()> change;
    };
    // Ids are matched by exact case, so "Wood" is unknown. Adding kMax to 5 would overflow int32_t
    // and is refused instead of wrapping. The last case passes an int where this store's
    // parameters are strings.
    const std::vector<Case> cases = {
        {"add zero", [&] { return inv->Add("wood", 0, ""); }},
        {"add negative", [&] { return inv->Add("wood", -3, ""); }},
        {"subtract zero", [&] { return inv->Subtract("wood", 0, ""); }},
        {"subtract more than held", [&] { return inv->Subtract("wood", 6, ""); }},
        {"subtract an unknown id", [&] { return inv->Subtract("stone", 1, ""); }},
        {"subtract another case", [&] { return inv->Subtract("Wood", 1, ""); }},
        {"param of an unknown id", [&] { return inv->SetParam("stone", "x"); }},
        {"add past the largest count", [&] { return inv->Add("wood", kMax, ""); }},
        {"add a param of another type", [&] { return inv->Add("wood", 1, "", std::any(7)); }},
    };
    // All cases share one inventory, so a refusal that changed something would also show in the
    // cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.change());
        EXPECT_EQ(inv->GetCount("wood"), 5);
        EXPECT_EQ(inv->GetTotal(), 5);
        EXPECT_EQ(inv->GetLocalModel()->Version, version);
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "Add of 2147483647 \"wood\" to \"Bag\" refused: the count would pass 2147483647"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "Add of \"wood\" to \"Bag\" refused: the parameter is not of the store's type"));
}

TEST_F(StoreTest, AddAndSubtractReportStampAndKeepEmptiedEntries) {
    auto inv = LoadedInventory();
    std::vector<std::string> events;
    // This hook belongs to one inventory, while LogEarn and LogSpend below are shared by the whole
    // inventory type.
    inv->OnCountChange = [&](const std::string& id, int32_t old, int32_t now, const std::string& reason) {
        events.push_back("count " + id + " " + std::to_string(old) + ">" + std::to_string(now) + " " +
                         reason);
    };
    Inventory::LogEarn = [&](const std::string& id, int32_t n, int32_t total, const std::string& reason) {
        events.push_back("earn " + id + " " + std::to_string(n) + " " + std::to_string(total) + " " + reason);
    };
    Inventory::LogSpend = [&](const std::string& id, int32_t n, int32_t total, const std::string& reason) {
        events.push_back("spend " + id + " " + std::to_string(n) + " " + std::to_string(total) + " " +
                         reason);
    };
    ASSERT_TRUE(inv->Add("wood", 4, "Loot", std::string("oak")));
    engine::WallClock::Advance(60'000);
    ASSERT_TRUE(inv->Add("wood", 1, ""));  // no reason: no earn line; no param: keeps "oak"
    ASSERT_TRUE(inv->Subtract("wood", 5, "Build"));
    // The count callback comes before the earn or spend line. The second add has an empty reason,
    // so it reports a count change only, and its text ends in a space.
    EXPECT_EQ(events,
              (std::vector<std::string>{"count wood 0>4 Loot", "earn wood 4 4 Loot", "count wood 4>5 ",
                                        "count wood 5>0 Build", "spend wood 5 0 Build"}));
    const auto* item = inv->GetItem("wood");
    ASSERT_NE(item, nullptr);  // emptied, still there
    EXPECT_EQ(item->Count, 0);
    EXPECT_EQ(item->Param, "oak");
    // The creation stamp is from the first add, and LastUpdate from the add and subtract made a
    // minute later.
    EXPECT_EQ(item->CreateTime, kNow);
    EXPECT_EQ(item->LastUpdate, kNow + 60);

    std::string seen;
    inv->OnParamChange = [&](const std::string& p) { seen = p; };
    engine::WallClock::Advance(60'000);
    EXPECT_TRUE(inv->SetParam("wood", "pine"));
    EXPECT_EQ(seen, "pine");
    EXPECT_EQ(inv->GetParam("wood"), "pine");
    // An unknown id gives an empty parameter, the same answer as an entry whose parameter is
    // empty, so GetItem is needed to tell them apart.
    EXPECT_EQ(inv->GetParam("stone"), "");
    EXPECT_EQ(item->LastUpdate, kNow + 60);  // a parameter change keeps the stamps
}

TEST_F(StoreTest, ADepositAddsOnlyNewIdsAndLeavesTheTotalAndTheStoreAlone) {
    {
        auto inv = LoadedInventory();
        ASSERT_TRUE(inv->Add("wood", 3, ""));
    }
    Reopen();
    InventoryItem<std::string> gift(kNow);
    gift.Count = 7;
    gift.Param = "gift";
    // "wood" is already stored with 3, so its gift of 7 is dropped, while "rope" is new and taken
    // whole.
    auto inv = LoadedInventory({{"wood", gift}, {"rope", gift}});
    EXPECT_EQ(inv->GetCount("wood"), 3);  // stored entry untouched
    EXPECT_EQ(inv->GetCount("rope"), 7);
    EXPECT_EQ(inv->GetParam("rope"), "gift");
    // The total stays at the stored 3 although the entries now add up to 10, because deposited
    // counts are not added to it.
    EXPECT_EQ(inv->GetTotal(), 3);
    EXPECT_EQ(Stored("Bag")["AllItems"].size(), 1u);  // nothing saved by the load
}

TEST_F(StoreTest, TheInventoryRoundTripsThroughTheSaveStoreWithItsVersion) {
    {
        auto inv = LoadedInventory();
        EXPECT_TRUE(inv->New());
        inv->SetNew(false);
        inv->SetLimit(50);
        // The id and the parameter hold letters outside ASCII, so this also covers their way
        // through JSON and the database.
        ASSERT_TRUE(inv->Add("Gạo", 12, "", std::string("túi")));
        ASSERT_TRUE(inv->Subtract("Gạo", 2, ""));
        // SetNew, SetLimit, Add and Subtract each raise Version by one, so settings are saved like
        // count changes.
        EXPECT_EQ(inv->GetLocalModel()->Version, 4);
    }
    Reopen();
    auto inv = LoadedInventory();
    EXPECT_FALSE(inv->New());
    EXPECT_EQ(inv->GetLimit(), 50);
    EXPECT_EQ(inv->GetTotal(), 10);
    EXPECT_EQ(inv->GetCount("Gạo"), 10);
    EXPECT_EQ(inv->GetParam("Gạo"), "túi");
    EXPECT_EQ(inv->GetItem("Gạo")->CreateTime, kNow);
    // Loading leaves Version alone.
    EXPECT_EQ(inv->GetLocalModel()->Version, 4);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(StoreTest, ADamagedInventoryRecordLoadsEmptyAndLeavesOtherProgressAlone) {
    // The records fail in different ways: text that is not complete JSON, a value of the wrong
    // type, a number above 2147483647 and a list in place of an object.
    const std::vector<std::pair<const char*, std::string>> unreadable = {
        {"truncated", R"({"Version":2,"AllItems":{"wood":{"Count":3)"},
        {"count as text", R"({"Version":2,"AllItems":{"wood":{"Count":"three"}}})"},
        {"count too large", R"({"Version":2,"AllItems":{"wood":{"Count":3000000000}}})"},
        {"items as a list", R"({"Version":2,"AllItems":[1]})"},
    };
    for (const auto& [what, bytes] : unreadable) {
        SCOPED_TRACE(what);
        SaveStore::Write("Bag", bytes);
        // A second, readable record sits next to the damaged one to show that the failure stays
        // within its own key.
        SaveStore::Write("Statistic", R"({"Version":4,"Statistics":{"kills":3}})");
        Reopen();
        // Cleared in each round, so the error found below comes from this load.
        log_.clear();
        auto inv = LoadedInventory();
        auto stats = std::make_unique<Tarnel::PlayerStatistics>();
        Await(stats->Load());
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Load Data Error Bag"));
        // The default is 0 although several of these records carry a readable Version of 2:
        // nothing is taken over from a record that fails.
        EXPECT_EQ(inv->GetLocalModel()->Version, 0);
        EXPECT_EQ(inv->GetCount("wood"), 0);
        EXPECT_TRUE(inv->Add("wood", 1, ""));  // the store works on its default
        EXPECT_EQ(stats->GetStatistic("kills"), 3);
    }
    // Counts below zero read as 0, and the record is kept aside.
    SaveStore::Write("Bag",
                     R"({"Version":5,"TotalCount":-4,"AllItems":{"wood":{"Count":-2},"rope":{"Count":6}}})");
    Reopen();
    log_.clear();
    auto inv = LoadedInventory();
    EXPECT_EQ(inv->GetCount("wood"), 0);
    EXPECT_EQ(inv->GetCount("rope"), 6);
    // The stored total of -4 becomes 0. It is not worked out again from the entries, which hold 6.
    EXPECT_EQ(inv->GetTotal(), 0);
    EXPECT_EQ(inv->GetLocalModel()->Version, 5);
    // Two fields are out of range, yet the record gives a single error.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    SaveStore::Close();
    // The four unreadable records and the one with negative counts each left a row, 5 in all.
    EXPECT_EQ(Query("SELECT count(*) FROM unreadable WHERE key = 'Bag'"),
              std::vector<std::string>{std::to_string(unreadable.size() + 1)});
    SaveStore::Open(DbPath());
}

// ---- quest center ----

std::shared_ptr<QuestModel> Quests(std::vector<QuestItem> items) {
    auto m = std::make_shared<QuestModel>();
    // Items are keyed by their id, so a repeated id replaces the earlier item but keeps its place
    // in the order.
    for (auto& i : items) m->DctItems.insert_or_assign(i.Id, i);
    return m;
}
QuestItem Item(std::string id, std::string action, int32_t point = 0) {
    // Times, streak cap and milestones keep their defaults, and an item without times set counts
    // as open.
    QuestItem q;
    q.Id = std::move(id);
    q.Action = std::move(action);
    q.Point = point;
    return q;
}

TEST_F(StoreTest, TheFiveRulesChangePointsAsTheirTableSays) {
    struct Case {
        const char* what;
        // The rules share one signature, so a case can name the function to call.
        void (*report)(const std::string&, int32_t);
        int32_t before, maxStreak, reported;
        int32_t after;
        bool changed;
        int32_t number;  // given to the callback
    };
    // The wrapping add: 2147483640 + 100 passes the int32_t range by 93 and comes out at
    // -2147483556, where the checked add stops at kMax. SetQuestPoint reports the raise, 9 - 5 =
    // 4, but the best record reports the new value, 9. A streak at its cap of 5 ignores the
    // report. Below the cap it takes the reported value even when that is lower or beyond the cap,
    // and a cap of 0 means none.
    const std::vector<Case> cases = {
        {"add", QuestCenter::AddQuestPoint, 5, 0, 3, 8, true, 3},
        {"add wraps", QuestCenter::AddQuestPoint, kMax - 7, 0, 100, -2147483556, true, 100},
        {"checked add tops out", QuestCenter::AddQuestPointHasCheckPointInput, kMax - 7, 0, 100, kMax, true,
         100},
        {"checked add below the range", QuestCenter::AddQuestPointHasCheckPointInput,
         std::numeric_limits<int32_t>::min(), 0, -1, kMax, true, -1},
        {"checked add", QuestCenter::AddQuestPointHasCheckPointInput, 5, 0, 3, 8, true, 3},
        {"set raises", QuestCenter::SetQuestPoint, 5, 0, 9, 9, true, 4},
        {"set not above", QuestCenter::SetQuestPoint, 5, 0, 5, 5, false, 0},
        {"best record raises", QuestCenter::AddQuestBestRecord, 5, 0, 9, 9, true, 9},
        {"best record lower", QuestCenter::AddQuestBestRecord, 5, 0, 2, 5, false, 0},
        {"streak at its cap", QuestCenter::AddQuestStreakPoint, 5, 5, 7, 5, false, 0},
        {"streak below its cap, higher", QuestCenter::AddQuestStreakPoint, 4, 5, 7, 7, true, 7},
        {"streak below its cap, lower", QuestCenter::AddQuestStreakPoint, 4, 5, 1, 1, true, 1},
        {"streak without a cap", QuestCenter::AddQuestStreakPoint, 40, 0, 2, 2, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry is static, so without this the previous case's model and callback would
        // still be under "Daily".
        QuestCenter::ResetForTests();
        QuestItem q = Item("q1", "kill", c.before);
        q.MaxStreakPoint = c.maxStreak;
        // A marker far from kNow: if it is still there afterwards, the rule did not touch the
        // item.
        q.UpdateTime = 11;
        auto model = Quests({q});
        // Keeps the cases in memory, since only the points and the callback matter here.
        model->CanSaveAsModel = false;
        QuestCenter::AddModel("Daily", model);
        std::vector<int32_t> calls;
        QuestCenter::AddCallBack("Daily", Tarnel::OnQuestPointChange([&](const std::string& a, int32_t n) {
                                     EXPECT_EQ(a, "kill");
                                     calls.push_back(n);
                                 }));
        c.report("kill", c.reported);
        const QuestItem& after = model->DctItems.at("q1");
        EXPECT_EQ(after.Point, c.after);
        EXPECT_EQ(after.UpdateTime, c.changed ? kNow : 11);
        // One call with the expected number, or no call when nothing changed.
        EXPECT_EQ(calls, c.changed ? std::vector<int32_t>{c.number} : std::vector<int32_t>{});
    }
}

TEST_F(StoreTest, OnlyOpenItemsOfTheExactActionCount) {
    // Both ends of the time window are inclusive: items that start or end exactly at kNow count,
    // and one second outside on either side does not.
    QuestItem startsNow = Item("a", "kill");
    startsNow.StartTime = kNow;
    QuestItem endedASecondAgo = Item("b", "kill");
    endedASecondAgo.EndTime = kNow - 1;
    QuestItem endsNow = Item("c", "kill");
    endsNow.EndTime = kNow;
    QuestItem notYet = Item("d", "kill");
    notYet.StartTime = kNow + 1;
    auto model =
        Quests({startsNow, endedASecondAgo, endsNow, notYet, Item("e", "Kill"), Item("f", "killer")});
    QuestCenter::AddModel("Daily", model);
    QuestCenter::AddQuestPoint("kill", 1);
    std::string points;
    for (const auto& [id, item] : model->DctItems) points += id + std::to_string(item.Point);
    // "e" and "f" have no times, so only their actions rule them out: a different case and a
    // longer word that begins with "kill".
    EXPECT_EQ(points, "a1b0c1d0e0f0");
}

TEST_F(StoreTest, AChangedModelIsSavedAndCalledBackOncePerReport) {
    auto daily = Quests({Item("a", "kill", 1), Item("b", "kill", 3), Item("c", "walk")});
    auto weekly = Quests({Item("w", "kill")});
    weekly->CanSaveAsModel = false;
    auto untouched = Quests({Item("x", "walk")});
    QuestCenter::AddModel("Daily", daily);
    QuestCenter::AddModel("Weekly", weekly);
    QuestCenter::AddModel("Other", untouched);
    std::vector<std::string> calls;
    auto record = [&](std::string key) {
        return Tarnel::OnQuestPointChange([&calls, key](const std::string& a, int32_t n) {
            calls.push_back(key + " " + a + " " + std::to_string(n));
        });
    };
    QuestCenter::AddCallBack("Daily", record("daily"));
    // Kept in a variable because RemoveCallBack below needs the same callback object to find it.
    auto second = record("daily-2");
    QuestCenter::AddCallBack("Daily", second);
    QuestCenter::AddCallBack("Weekly", record("weekly"));
    QuestCenter::AddCallBack("Other", record("other"));

    QuestCenter::SetQuestPoint("kill", 10);  // raises a by 9, then b by 7: the last raise is reported
    EXPECT_EQ(calls, (std::vector<std::string>{"daily kill 7", "daily-2 kill 7", "weekly kill 10"}));
    // Two items changed, but the model is written once for the whole report.
    EXPECT_EQ(daily->Version, 1);   // saved once
    EXPECT_EQ(weekly->Version, 0);  // changed and reported, never saved
    EXPECT_EQ(untouched->Version, 0);
    EXPECT_EQ(Stored("Daily")["DctItems"]["b"]["Point"], 10);
    EXPECT_FALSE(Await(SaveStore::Exists("Weekly")));
    // A model without a matching item is not written, so its key does not appear in the database.
    EXPECT_FALSE(Await(SaveStore::Exists("Other")));

    calls.clear();
    QuestCenter::RemoveCallBack("Daily", second);
    // Removing under a key that has no callbacks does nothing, and the next reports still work.
    QuestCenter::RemoveCallBack("Nobody", second);
    QuestCenter::SetQuestPoint("kill", 10);  // nothing to raise: nothing saved or called
    QuestCenter::AddQuestPoint("jump", 1);   // no item has this action
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(daily->Version, 1);
    // The removed callback stays silent while the other one under the same key is still called.
    QuestCenter::AddQuestPoint("kill", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"daily kill 1", "weekly kill 1"}));
}

TEST_F(StoreTest, ACheckedAddMeetingTheTopStopsTheWholeReport) {
    auto first = Quests({Item("a", "kill", 5)});
    // "b" is already at the top when the report arrives, unlike the table's checked case, which
    // starts below the top and is raised to it.
    auto full = Quests({Item("b", "kill", kMax), Item("c", "kill", 1)});
    QuestCenter::AddModel("First", first);
    QuestCenter::AddModel("Full", full);
    int calls = 0;
    QuestCenter::AddCallBack("First",
                             Tarnel::OnQuestPointChange([&](const std::string&, int32_t) { ++calls; }));
    // Models are walked in the order they were added, so First is done before Full stops the
    // report.
    QuestCenter::AddQuestPointHasCheckPointInput("kill", 2);
    EXPECT_EQ(first->DctItems.at("a").Point, 7);  // changed in memory before the stop
    EXPECT_EQ(full->DctItems.at("c").Point, 1);   // never looked at
    EXPECT_EQ(calls, 0);
    // Saving and callbacks come after the walk over the models, so a stop leaves First with 7
    // points in memory and no record in the database.
    EXPECT_EQ(first->Version, 0);
    EXPECT_FALSE(Await(SaveStore::Exists("First")));
}

TEST_F(StoreTest, RegistrationReplacesWithAnErrorAndCallbacksMayChangeTheRegistry) {
    auto one = Quests({Item("a", "kill")});
    auto two = Quests({Item("a", "kill")});
    QuestCenter::AddModel("Daily", one);
    // The second model takes over the key, so later reports reach `two` while `one` keeps its
    // points.
    QuestCenter::AddModel("Daily", two);
    // A null model is not registered.
    QuestCenter::AddModel("Empty", nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Model Daily exist"));
    EXPECT_FALSE(QuestCenter::IsContainModel("Empty"));
    EXPECT_EQ(QuestCenter::GetModel("Daily"), two);
    // The callback removes the model being reported and adds another, so the center must not rely
    // on the registry staying the same while it calls back.
    QuestCenter::AddCallBack("Daily", Tarnel::OnQuestPointChange([](const std::string&, int32_t) {
                                 QuestCenter::RemoveModel("Daily");
                                 QuestCenter::AddModel("Later", Quests({Item("z", "kill")}));
                             }));
    QuestCenter::AddQuestPoint("kill", 1);
    // The points are already in place when the callback runs, so removing the model there does not
    // undo them.
    EXPECT_EQ(two->DctItems.at("a").Point, 1);
    EXPECT_EQ(one->DctItems.at("a").Point, 0);
    EXPECT_FALSE(QuestCenter::IsContainModel("Daily"));
    EXPECT_TRUE(QuestCenter::IsContainModel("Later"));
    QuestCenter::ClearAll();
    EXPECT_FALSE(QuestCenter::IsContainModel("Later"));
}

TEST_F(StoreTest, AQuestModelRoundTripsAndADamagedOneLoadsAsDefaults) {
    QuestItem q = Item("q1", "kill", 4);
    q.LstClaimedMilestones = {1, 3};
    q.EndTime = kNow + 100;
    auto model = Quests({q, Item("q0", "walk")});
    QuestCenter::AddModel("Daily", model);
    // This report is what saves the model: AddModel alone writes nothing, and the record read
    // below carries Version 1.
    QuestCenter::AddQuestPoint("kill", 2);
    Reopen();
    auto loaded = Await(LocalPlayerData::GetPlayerData<QuestModel>("Daily"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Version, 1);
    ASSERT_EQ(loaded->DctItems.size(), 2u);
    // Sorted keys would put "q0" first, so this tells insertion order from sorted order.
    EXPECT_EQ(loaded->DctItems.begin()->first, "q1");  // insertion order kept
    const QuestItem& back = loaded->DctItems.at("q1");
    EXPECT_EQ(back.Point, 6);
    EXPECT_EQ(back.UpdateTime, kNow);
    EXPECT_EQ(back.EndTime, kNow + 100);
    EXPECT_EQ(back.LstClaimedMilestones, (std::vector<int32_t>{1, 3}));

    // The records are written straight to the store, and the next GetPlayerData call reads them
    // instead of returning the model loaded above.
    SaveStore::Write("Daily", R"({"Version":3,"DctItems":{"q1":{"Point":"many"}}})");
    SaveStore::Write("Weekly", R"({"Version":2,"DctItems":{"w":{"Action":"walk","Point":9}}})");
    log_.clear();
    auto damaged = Await(LocalPlayerData::GetPlayerData<QuestModel>("Daily"));
    auto other = Await(LocalPlayerData::GetPlayerData<QuestModel>("Weekly"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Load Data Error Daily"));
    // Neither the stored Version of 3 nor the damaged item is kept.
    EXPECT_EQ(damaged->Version, 0);
    EXPECT_TRUE(damaged->DctItems.empty());
    EXPECT_TRUE(damaged->CanSaveAsModel);
    // The readable record beside it loads as usual.
    EXPECT_EQ(other->DctItems.at("w").Point, 9);
}

}  // namespace
