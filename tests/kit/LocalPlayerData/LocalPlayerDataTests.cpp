// Local player data: first start, Version counting, overlapping saves, unreadable records, the stores.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "kit/LocalPlayerData/Implements/LocalCurrency.h"
#include "kit/LocalPlayerData/Implements/LocalStatistic.h"
#include "kit/LocalPlayerData/Implements/PlayerCurrencies.h"
#include "kit/LocalPlayerData/Implements/PlayerStatistics.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/SaveFixture.h"

namespace {

using engine::SaveStore;
using Tarnel::CurrencyUpdateData;
using Tarnel::LocalPlayerData;
using Tarnel::StatisticUpdateData;

// A model whose constructor gives both fields values that are neither empty nor zero. A test can
// then tell a field that kept its default from one that was read, and a list that was replaced
// from one that was appended to: a stored [9] has to give {9}, not {1, 2, 9}.
struct ListModel : Tarnel::LocalBaseModel {
    std::vector<int> Picks{1, 2};
    std::string Name = "default";
    VANTOR_JSON_FIELDS_WITH_BASE(Tarnel::LocalBaseModel, Picks, Name)
};

// Binds the model to its own key, apart from the stores that LocalPlayerData owns, so a test can
// load, fill or destroy this store directly without running Init.
class ListStore : public Tarnel::PlayerBase<ListModel> {
  public:
    ListStore() : PlayerBase("Lists") {}
};

// LocalPlayerData keeps its stores in statics, which outlive a single test. The fixture therefore
// resets them on both sides of each test, and Reload resets them in the middle of one to stand for
// a new session.
class LocalPlayerDataTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        LocalPlayerData::ResetForTests();
    }
    void TearDown() override {
        LocalPlayerData::ResetForTests();
        // LogEarn is a static hook, and a test may set it to a lambda that captures its locals by
        // reference. Left in place, it would point at dead variables in the next test.
        Tarnel::LocalCurrency::LogEarn = nullptr;
        // Ends any fake time, so a clock set by one test does not reach the next.
        engine::WallClock::SetFake(std::nullopt);
        SaveTest::TearDown();
    }
    // Loads everything again from the database, as a new session would.
    void Reload(std::vector<CurrencyUpdateData> init = {}) {
        // Callers save and then reload without waiting for the write, so they count on Close to
        // let queued writes finish. After this, only what reached the database can come back.
        SaveStore::Close();
        SaveStore::Open(DbPath());
        LocalPlayerData::ResetForTests();
        Await(LocalPlayerData::Init(std::move(init)));
    }
    // A missing record gives a default Json, so a test that expects a number fails its comparison
    // instead of dereferencing an empty optional. Callers read right after an update without a
    // Flush, so the read has to come after the save already queued.
    engine::json::Json Stored(const std::string& key) {
        auto text = Await(SaveStore::Read(key));
        return text ? engine::json::Parse(*text) : engine::json::Json();
    }
    // Usable only while the static store exists. Take it afresh after Reload or a second Init,
    // because those replace the store behind the reference.
    Tarnel::PlayerCurrencies& Cur() { return *LocalPlayerData::Currencies; }
};

TEST_F(LocalPlayerDataTest, FirstStartGivesDefaultsAndTheFirstSaveStoresVersionOne) {
    Await(LocalPlayerData::Init({{"Gold", 100}}));
    EXPECT_EQ(Cur().GetCurrency("Gold"), 100);
    // Version 0 means that no save has happened yet: the 100 Gold exists in memory only.
    EXPECT_EQ(Cur().GetLocalModel()->Version, 0);
    EXPECT_EQ(LocalPlayerData::Statistics->GetLocalModel()->Version, 0);
    EXPECT_EQ(LocalPlayerData::GetLoginType(), Tarnel::LoginType::None);
    EXPECT_FALSE(Await(SaveStore::Exists("Currency")));  // initial amounts wait for the next save
    // Changing Gem saves the whole model, which is how the initial Gold reaches the record along
    // with it.
    Cur().UpdateCurrency(CurrencyUpdateData{"Gem", 5});
    auto stored = Stored("Currency");
    EXPECT_EQ(stored["Version"], 1);
    EXPECT_EQ(stored["Currencies"]["Gold"], 100.0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(LocalPlayerDataTest, AStoredAmountIsNeverReplacedByTheInitialOne) {
    // The stored Gold is 0 on purpose: what counts is that the entry is present, not that it is
    // above zero. Gem is absent from the record, so it takes its initial 10. Filling it in is not
    // a save, and Version stays 3.
    SaveStore::Write("Currency", R"({"Version":3,"Currencies":{"Gold":0}})");
    Await(LocalPlayerData::Init({{"Gold", 100}, {"Gem", 10}}));
    EXPECT_EQ(Cur().GetCurrency("Gold"), 0);
    EXPECT_EQ(Cur().GetCurrency("Gem"), 10);
    EXPECT_EQ(Cur().GetLocalModel()->Version, 3);
}

TEST_F(LocalPlayerDataTest, VersionCountsSavesAndPauseSavesNothing) {
    Await(LocalPlayerData::Init({}));
    Cur().UpdateCurrency(CurrencyUpdateData{"Gold", 1});
    Cur().UpdateCurrency(CurrencyUpdateData{"Gold", 2});
    EXPECT_EQ(Cur().GetLocalModel()->Version, 2);
    LocalPlayerData::Pause = true;
    // While Pause is set, the update neither raises Version nor writes a record, so the reload
    // below finds 2 and not 3.
    Cur().UpdateCurrency(CurrencyUpdateData{"Gold", 3});
    EXPECT_EQ(Cur().GetLocalModel()->Version, 2);
    LocalPlayerData::Pause = false;
    Reload();
    EXPECT_EQ(Cur().GetLocalModel()->Version, 2);
    EXPECT_EQ(Cur().GetCurrency("Gold"), 2);
    // The count goes on from the loaded Version, 2 to 3, instead of starting again in each
    // session.
    Cur().Save();
    EXPECT_EQ(Stored("Currency")["Version"], 3);
}

TEST_F(LocalPlayerDataTest, OverlappingSavesKeepTheLastStartedAndEachSavesASnapshot) {
    Await(LocalPlayerData::Init({}));
    // Nothing waits between the updates, so many saves can be pending at once. The record has to
    // end with the last one started: Gold 50 at Version 50.
    for (int i = 1; i <= 50; ++i) Cur().UpdateCurrency(CurrencyUpdateData{"Gold", double(i)});
    auto& model = *Cur().GetLocalModel();
    // Writing to the model directly skips UpdateCurrency and so starts no save. A save that read
    // the model late, rather than copying it when it started, would store this 999.
    model.Currencies["Gold"] = 999;  // changed after the last save started, never saved
    Reload();
    EXPECT_EQ(Cur().GetCurrency("Gold"), 50);
    EXPECT_EQ(Cur().GetLocalModel()->Version, 50);
}

TEST_F(LocalPlayerDataTest, AnEmptyKeyGivesNullWithoutTouchingTheStore) {
    // An empty key is the case that gives a null model. A key whose record holds null gives a
    // model with defaults instead.
    auto model = Await(LocalPlayerData::GetPlayerData<ListModel>(""));
    EXPECT_EQ(model, nullptr);
    EXPECT_TRUE(log_.empty());
}

TEST_F(LocalPlayerDataTest, UnreadableRecordsLoadAsDefaultsAndAreKeptAside) {
    // The cases fail at different depths: no JSON at all, the wrong type at the top, the wrong
    // type in a field, a number above the signed 32-bit limit of 2147483647, a broken UTF-8
    // sequence, and nesting deep enough to exhaust the stack of a parser without a depth limit.
    // The garbage text is given its length of 10 because it starts with a zero byte, where a plain
    // C string would end.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", R"({"Version":2,"Currencies":{"Gold":1)"},
        {"garbage", std::string("\x00\xFF\x13garbage", 10)},
        {"empty", ""},
        {"blank", "  \n"},
        {"list at the top", "[1,2]"},
        {"number at the top", "17"},
        {"map as a list", R"({"Version":2,"Currencies":[1,2]})"},
        {"text as a number", R"({"Version":2,"Currencies":{"Gold":"lots"}})"},
        {"version as text", R"({"Version":"2"})"},
        {"version too large", R"({"Version":3000000000})"},
        {"invalid utf-8", "{\"Currencies\":{\"G\xC3\x28\":1}}"},
        {"deep nesting", std::string(100000, '[')},
        {"deep closed nesting", std::string(100000, '[') + std::string(100000, ']')},
        {"deep inside a field", "{\"Currencies\":" + std::string(50000, '[') + std::string(50000, ']') + "}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        SaveStore::Write("Currency", bytes);
        SaveStore::Write("Statistic", R"({"Version":4,"Statistics":{"kills":3}})");
        // Cleared for each case, so the count of exactly one error below belongs to this case
        // alone.
        log_.clear();
        Reload({{"Gold", 100}});
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Load Data Error Currency"));
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
        EXPECT_EQ(Cur().GetLocalModel()->Version, 0);
        EXPECT_EQ(Cur().GetCurrency("Gold"), 100);
        EXPECT_EQ(LocalPlayerData::Statistics->GetStatistic("kills"), 3);  // other keys unaffected
        SaveStore::Close();
        // Loading leaves the bad bytes in records and puts a copy in unreadable. Rows from earlier
        // cases pile up there, so the query counts only those equal to the current record.
        EXPECT_EQ(Query("SELECT count(*) FROM unreadable WHERE key = 'Currency' AND value = " +
                        std::string("(SELECT value FROM records WHERE key = 'Currency')")),
                  std::vector<std::string>{"1"});
    }
    // The next save replaces the record; the bad bytes stay aside.
    SaveStore::Open(DbPath());
    Cur().Save();
    SaveStore::Close();
    // One row for each case: the save that replaced the record removed none of them.
    EXPECT_EQ(Query("SELECT count(*) FROM unreadable"),
              std::vector<std::string>{std::to_string(cases.size())});
    SaveStore::Open(DbPath());
    EXPECT_EQ(Stored("Currency")["Version"], 1);
}

TEST_F(LocalPlayerDataTest, SavedAmountsNotFiniteOrBelowZeroReadAsZeroAndTheRecordIsKeptAside) {
    // JSON has no literal for NaN or infinity, so these amounts are stored as quoted text. The
    // barely negative case shows that the limit is exactly zero, with no tolerance.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"NaN", R"("NaN")"}, {"infinite", R"("Infinity")"},  {"minus infinite", R"("-Infinity")"},
        {"negative", "-5"},  {"barely negative", "-1e-300"},
    };
    // kills is below zero and reads as 0, while winsTime is also negative but is kept, so the rule
    // has to tell the time entries from the plain counts.
    const std::string statistic = R"({"Version":2,"Statistics":{"kills":-4,"wins":2,"winsTime":-2000000000}})";
    for (const auto& [name, gold] : cases) {
        SCOPED_TRACE(name);
        const std::string currency = R"({"Version":3,"Currencies":{"Gem":7,"Gold":)" + gold + "}}";
        SaveStore::Write("Currency", currency);
        SaveStore::Write("Statistic", statistic);
        log_.clear();
        Reload();
        EXPECT_EQ(Cur().GetCurrency("Gold"), 0);
        EXPECT_EQ(Cur().GetCurrency("Gem"), 7);
        EXPECT_EQ(Cur().GetLocalModel()->Version, 3);  // the rest of the record is kept
        EXPECT_EQ(LocalPlayerData::Statistics->GetStatistic("kills"), 0);
        EXPECT_EQ(LocalPlayerData::Statistics->GetStatistic("wins"), 2);
        // A clock's low 32 bits read negative after 2038: kept as stored.
        EXPECT_EQ(LocalPlayerData::Statistics->GetStatistic("winsTime"), -2000000000);
        const auto errors = ErrorLines();
        // An assertion and not an expectation, since the lines below index both entries. Their
        // order matters too: the currency error comes first, then the statistic one.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("\"Gold\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find("\"kills\""), std::string::npos) << errors[1];
        SaveStore::Close();
        // Each case adds its own currency row, so the newest id is the one that belongs to this
        // pass.
        EXPECT_EQ(Query("SELECT value FROM unreadable WHERE key = 'Currency' ORDER BY id DESC LIMIT 1"),
                  std::vector<std::string>{currency});
        // All five passes store the same statistic bytes, yet one row is kept: an identical copy
        // is not set aside again.
        EXPECT_EQ(Query("SELECT count(*) FROM unreadable WHERE key = 'Statistic'"),
                  std::vector<std::string>{"1"});
        SaveStore::Open(DbPath());
    }
}

TEST_F(LocalPlayerDataTest, ARecordTheStoreFailsToReadLoadsAsDefaultsAndItsBytesOutliveTheNextSave) {
    Await(LocalPlayerData::Init({}));
    std::vector<CurrencyUpdateData> many;
    // 1500 entries make the record too large for one database page, so SQLite spreads it over
    // overflow pages. One of them can then be damaged while the start of the record stays
    // readable.
    for (int i = 0; i < 1500; ++i) many.push_back({"Coin" + std::to_string(i), double(i)});
    Cur().UpdateCurrency(many);
    // The record has to be in the database before a page of it is damaged.
    Await(SaveStore::Flush());
    const std::string stored = *Await(SaveStore::Read("Currency"));
    ASSERT_GT(stored.size(), 12000u);
    ASSERT_TRUE(DamageOverflowPageWhileOpen(1));
    log_.clear();

    // A second Init on the store that is still open, so the damaged record is met by an ordinary
    // read.
    Await(LocalPlayerData::Init({{"Gold", 100}}));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Load Data Error Currency"));
    // The store's fault is an error line too (the UI's filter shows errors only), with SQLite's reason.
    bool reason = false;
    for (const auto& line : ErrorLines())
        reason |= line.find("database disk image is malformed") != std::string::npos;
    EXPECT_TRUE(reason);
    EXPECT_EQ(Cur().GetLocalModel()->Version, 0);
    // Coin5 was saved as 5. Reading 0 shows that no part of the damaged record got into the model.
    EXPECT_EQ(Cur().GetCurrency("Coin5"), 0);
    EXPECT_EQ(Cur().GetCurrency("Gold"), 100);
    Cur().Save();  // the default replaces the record, as after any unreadable record
    EXPECT_EQ(Stored("Currency")["Version"], 1);
    SaveStore::Close();
    const auto aside = Query("SELECT value FROM unreadable WHERE key = 'Currency'");
    ASSERT_EQ(aside.size(), 1u);
    // Only the start is compared, because the bytes that lie on the damaged page cannot be
    // expected to match.
    EXPECT_EQ(aside[0].substr(0, 4000), stored.substr(0, 4000));
}

TEST_F(LocalPlayerDataTest, AStoredNullLoadsAsDefaultsWithoutAnError) {
    SaveStore::Write("Lists", "null");
    auto model = Await(LocalPlayerData::GetPlayerData<ListModel>("Lists"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Picks, (std::vector<int>{1, 2}));
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(LocalPlayerDataTest, AMissingFieldKeepsTheConstructorsValue) {
    // Picks is present and replaces the constructor's list; Name is absent and has to keep its
    // value.
    SaveStore::Write("Lists", R"({"Version":5,"Picks":[9]})");
    ListStore store;
    Await(store.Load());
    EXPECT_EQ(store.GetLocalModel()->Version, 5);
    EXPECT_EQ(store.GetLocalModel()->Picks, std::vector<int>{9});
    EXPECT_EQ(store.GetLocalModel()->Name, "default");
}

TEST_F(LocalPlayerDataTest, SetPlayFabModelMakesADeepCopyWhoseListsReplaceTheDefaults) {
    ListStore store;
    ListModel source;
    source.Picks = {7};
    source.Name = "copy";
    source.Version = 4;
    store.SetPlayFabModel(source);
    // Changed after the call: a store that shared the list with its source would now show {7, 8}.
    source.Picks.push_back(8);
    ASSERT_NE(store.GetLocalModel(), nullptr);
    EXPECT_EQ(store.GetLocalModel()->Picks, std::vector<int>{7});
    EXPECT_EQ(store.GetLocalModel()->Version, 4);
    // Both getters give the same object, so a change made through one is seen through the other.
    EXPECT_EQ(store.GetPlayFabModel(), store.GetLocalModel());
    EXPECT_FALSE(Await(SaveStore::Exists("Lists")));  // it does not save
}

TEST_F(LocalPlayerDataTest, AStoreDroppedWhileLoadingEndsQuietly) {
    SaveStore::Write("Lists", R"({"Version":1})");
    auto store = std::make_unique<ListStore>();
    auto load = store->Load();
    // The load may still be pending when its store is destroyed. It has to finish without touching
    // the store, and the Await below has to return.
    store.reset();
    Await(std::move(load));
    // Init run again before the first one finished replaces the stores; both end.
    auto first = LocalPlayerData::Init({});
    // Only the second call passes Gold, so the amount of 1 at the end shows that its stores are
    // the ones left in place.
    auto second = LocalPlayerData::Init({{"Gold", 1}});
    Await(std::move(first));
    Await(std::move(second));
    EXPECT_EQ(Cur().GetCurrency("Gold"), 1);
}

TEST_F(LocalPlayerDataTest, CurrencyUpdatesSaveOncePerCall) {
    Await(LocalPlayerData::Init({}));
    // A reference into the live model, so each check below sees the current count. It holds as
    // long as nothing replaces the model, which is why this test does not reload.
    auto& version = Cur().GetLocalModel()->Version;
    Cur().UpdateCurrency(std::vector<CurrencyUpdateData>{});
    EXPECT_EQ(version, 0);
    // Three changes make one save. They apply in list order, so the later Gold, 7, wins over 5. An
    // update accepts the negative Gem, although a saved amount below zero reads as zero on load.
    Cur().UpdateCurrency(std::vector<CurrencyUpdateData>{{"Gold", 5}, {"Gem", -2.5}, {"Gold", 7}});
    EXPECT_EQ(version, 1);
    EXPECT_EQ(Cur().GetCurrency("Gold"), 7);
    EXPECT_EQ(Cur().GetCurrency("Gem"), -2.5);
    Cur().InitCurrency({{"Gold", 100}});
    EXPECT_EQ(version, 2);  // saved although nothing was added
    EXPECT_EQ(Cur().GetCurrency("Gold"), 7);
    // Infinity and NaN are refused: each logs one error, leaves Gold at 7 and starts no save.
    Cur().UpdateCurrency(CurrencyUpdateData{"Gold", std::numeric_limits<double>::infinity()});
    Cur().UpdateCurrency(CurrencyUpdateData{"Gold", std::nan("")});
    EXPECT_EQ(version, 2);
    EXPECT_EQ(Cur().GetCurrency("Gold"), 7);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
    // A name asked for twice gives one entry, and an unknown name gives 0 instead of being left
    // out.
    auto some = Cur().GetCurrencies({"Gem", "Gold", "Gem", "None"});
    std::vector<std::pair<std::string, double>> got(some.begin(), some.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, double>>{{"Gem", -2.5}, {"Gold", 7}, {"None", 0}}));
}

TEST_F(LocalPlayerDataTest, StatisticsWithTimeStoreTheUtcSeconds) {
    // Milliseconds: 1767225600123 divided by 1000 gives 1767225600 seconds, and the last 123 ms
    // are dropped.
    engine::WallClock::SetFake(int64_t{1767225600123});
    Await(LocalPlayerData::Init({}));
    auto& stats = *LocalPlayerData::Statistics;
    // The flag adds a second entry for each name, the name followed by Time. Both names and both
    // times go into a single save, so Version is 2 after the next update.
    stats.UpdateStatistic({{"kills", 5}, {"wins", 2}}, true);
    stats.UpdateStatistic(StatisticUpdateData{"runs", 9});
    EXPECT_EQ(stats.GetStatistic("kills"), 5);
    EXPECT_EQ(stats.GetStatistic("killsTime"), 1767225600);
    EXPECT_EQ(stats.GetStatistic("winsTime"), 1767225600);
    EXPECT_EQ(stats.GetStatistic("runsTime"), 0);
    EXPECT_EQ(stats.GetLocalModel()->Version, 2);
    // This is 4294967301 seconds. Taking away 2 to the power 32, which is 4294967296, leaves the 5
    // expected below.
    engine::WallClock::SetFake(int64_t{4294967296LL * 1000 + 5000});  // past 2038: the low 32 bits
    stats.UpdateStatistic({{"kills", 6}}, true);
    EXPECT_EQ(stats.GetStatistic("killsTime"), 5);
}

TEST_F(LocalPlayerDataTest, LocalCurrencyViewsKeepTheirOwnAmounts) {
    Await(LocalPlayerData::Init({{"Gold", 10}}));
    // Both views take their amount now, while Gold is 10, and do not follow each other afterwards.
    Tarnel::LocalCurrency a("Gold"), b("Gold");
    std::vector<std::pair<double, double>> changes;
    a.OnValueChange = [&](double o, double n) { changes.emplace_back(o, n); };
    std::vector<std::string> earned;
    Tarnel::LocalCurrency::LogEarn = [&](const std::string& name, int v, int total, const std::string& why) {
        earned.push_back(name + " " + std::to_string(v) + " " + std::to_string(total) + " " + why);
    };
    EXPECT_FALSE(a.Subtract(10.5, "buy"));
    EXPECT_FALSE(a.Subtract(std::nan(""), "buy"));
    // Zero is refused as an amount, even though 10 would cover it. None of these three calls saves
    // or reports a change.
    EXPECT_FALSE(a.IsEnough(0));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Cur().GetLocalModel()->Version, 0);
    // Spending the exact balance is allowed and leaves 0. This is the first of the three saves
    // counted below.
    EXPECT_TRUE(a.Subtract(10, "buy"));
    EXPECT_EQ(a.Value(), 0);
    a.Add(3e10, "quest");  // the log numbers saturate instead of overflowing
    // A negative amount is ignored: no log entry, no change event, no save.
    a.Add(-1, "quest");
    EXPECT_EQ(earned, std::vector<std::string>{"Gold 2147483647 2147483647 quest"});
    EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{10, 0}, {0, 3e10}}));
    b.Add(1, "");  // b still holds its stale 10 and writes 11
    EXPECT_EQ(Cur().GetCurrency("Gold"), 11);
    EXPECT_EQ(Cur().GetLocalModel()->Version, 3);

    Tarnel::LocalStatistic s("kills");
    s.Update(4, "unused");
    EXPECT_EQ(LocalPlayerData::Statistics->GetStatistic("kills"), 4);
}

TEST_F(LocalPlayerDataTest, AccountInfoIsSavedUnderAccount) {
    Await(LocalPlayerData::Init({}));
    LocalPlayerData::SetAccountInfo("PF1", Tarnel::LoginType::Google, "cid");
    auto stored = Stored("Account");
    // The login type is stored as its name, not as a number.
    EXPECT_EQ(stored["LoginType"], "Google");
    EXPECT_EQ(stored["Version"], 1);
    Reload();
    EXPECT_EQ(LocalPlayerData::GetPlayFabId(), "PF1");
    EXPECT_EQ(LocalPlayerData::GetCustomId(), "cid");
    EXPECT_EQ(LocalPlayerData::GetLoginType(), Tarnel::LoginType::Google);
}

}  // namespace

namespace {

TEST_F(LocalPlayerDataTest, StoresThatAreNotLoadedSaveNothingAndSayWhy) {
    // After Reset the stores exist but hold no model. Reads then give 0, and each of the three
    // attempts to write below logs one error. A save at this point could put a record over one
    // that has not been read yet.
    LocalPlayerData::Reset();
    ASSERT_NE(LocalPlayerData::Currencies, nullptr);
    EXPECT_EQ(Cur().GetLocalModel(), nullptr);
    EXPECT_EQ(Cur().GetCurrency("Gold"), 0);
    Cur().UpdateCurrency(CurrencyUpdateData{"Gold", 1});
    Cur().Save();
    LocalPlayerData::SetAccountInfo("PF", Tarnel::LoginType::Apple, "c");
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 3);
    EXPECT_FALSE(Await(SaveStore::Exists("Currency")));
    EXPECT_FALSE(Await(SaveStore::Exists("Account")));
}

}  // namespace
