// Save store: records, ordering, keys as data, side table, recovery, flush and the settings store.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/save/Settings.h"
#include "support/SaveFixture.h"

using engine::SaveStore;
using engine::Settings;

namespace {

// Adds nothing of its own. The bodies use the store without opening it first, so a database has to
// be ready at DbPath() before each one starts.
class SaveStoreTest : public testsupport::SaveTest {};

TEST_F(SaveStoreTest, ReadsBackWhatWasWrittenAndNothingForOtherKeys) {
    EXPECT_FALSE(Await(SaveStore::Exists("Currency")));
    EXPECT_EQ(Await(SaveStore::Read("Currency")), std::nullopt);
    SaveStore::Write("Currency", R"({"Version":1})");
    EXPECT_TRUE(Await(SaveStore::Exists("Currency")));
    EXPECT_EQ(Await(SaveStore::Read("Currency")), R"({"Version":1})");
    EXPECT_FALSE(Await(SaveStore::Exists("currency")));  // keys compare exactly
    EXPECT_FALSE(Await(SaveStore::Exists("")));
}

TEST_F(SaveStoreTest, ResultsResumeInTheFrameLoopNotInsideTheCall) {
    SaveStore::Write("a", "1");
    // Kept as a handle rather than passed to Await, so that the same read can be looked at before
    // and after the single frame.
    auto read = SaveStore::Read("a");
    SaveStore::WaitCommitted();  // the writer is done with the read; delivery still waits for step 5
    EXPECT_FALSE(read.IsCompleted());
    Frames(1);
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(read.Result(), "1");
}

TEST_F(SaveStoreTest, OnTheSimulatedClockAReadIsDeliveredInTheNextFrameHoweverBusyTheWriter) {
    // Many large writes keep the writer busy far longer than a frame takes: a run on the simulated
    // clock (the bot, the screenshot probes) still gets the read at the next step, every time.
    const std::string big(20000, 'x');
    for (int i = 0; i < 400; ++i) SaveStore::Write("Big" + std::to_string(i), big);
    // Reads the last key queued, behind 400 writes of 20000 bytes (8 MB in all), so an answer that
    // ignored writes still waiting would come back empty-handed.
    auto read = SaveStore::Read("Big399");
    Frames(1);
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(read.Result(), big);
}

TEST_F(SaveStoreTest, OverlappingWritesOfOneKeyKeepTheLastStarted) {
    // The values run from "0" to "199", so any write that overtook a later one would leave a
    // smaller number behind.
    for (int i = 0; i < 200; ++i) SaveStore::Write("Equipment", std::to_string(i));
    SaveStore::Write("Other", "x");
    EXPECT_EQ(Await(SaveStore::Read("Equipment")), "199");
    SaveStore::Close();
    // Checked on disk after Close as well as through the store. The one-element vector also proves
    // that 200 writes left one row for the key, not one row each.
    EXPECT_EQ(Query("SELECT value FROM records WHERE key = 'Equipment'"), std::vector<std::string>{"199"});
}

TEST_F(SaveStoreTest, KeysAndBytesAreDataNeverSqlOrPaths) {
    // The third value is built with an explicit length of 12 (3 letters, the NUL, 6 letters, 2
    // high bytes) because the plain const char* constructor would stop at the NUL and keep 3
    // bytes. The two high bytes are not valid UTF-8, so the value has to be stored as raw bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x'); DROP TABLE records; --", "sql"},
        {"../../etc/passwd", "path"},
        {"emoji \xF0\x9F\x98\x80 key", std::string("nul\0inside\xFF\xFE", 12)},
        {"Currency", ""},
    };
    for (auto& [k, v] : cases) SaveStore::Write(k, v);
    // Reading starts after the last write, so a key that damaged or replaced another case's record
    // would show up here.
    for (auto& [k, v] : cases) EXPECT_EQ(Await(SaveStore::Read(k)), v) << k;
    SaveStore::Close();
    // Four rows for four cases: the quoted SQL did not drop the table, and no two keys were folded
    // into one.
    EXPECT_EQ(Query("SELECT count(*) FROM records"), std::vector<std::string>{"4"});
    EXPECT_FALSE(std::filesystem::exists(dir_ / "passwd"));
}

TEST_F(SaveStoreTest, RecordsSurviveReopening) {
    SaveStore::Write("Profile", "{}");
    SaveStore::Close();
    // Opens the same path again, so the value has to come from the file and not from anything held
    // in memory before Close.
    SaveStore::Open(DbPath());
    EXPECT_EQ(Await(SaveStore::Read("Profile")), "{}");
}

TEST_F(SaveStoreTest, KeptAsideBytesAreStoredOnceAndTheRecordIsUntouched) {
    SaveStore::Write("Talent", "{broken");
    SaveStore::KeepAside("Talent", "{broken", "parse error");
    // Repeats the previous call exactly and must add no row. The next call differs in bytes and
    // reason and does add one, which gives the two rows expected below, in id order.
    SaveStore::KeepAside("Talent", "{broken", "parse error");
    SaveStore::KeepAside("Talent", "[1]", "expected an object");
    // Keeping bytes aside leaves the original record readable, broken as it is.
    EXPECT_EQ(Await(SaveStore::Read("Talent")), "{broken");
    SaveStore::Close();
    EXPECT_EQ(Query("SELECT value FROM unreadable WHERE key = 'Talent' ORDER BY id"),
              (std::vector<std::string>{"{broken", "[1]"}));
    EXPECT_EQ(Query("SELECT reason FROM unreadable ORDER BY id LIMIT 1"),
              std::vector<std::string>{"parse error"});
}

TEST_F(SaveStoreTest, AFileThatIsNotADatabaseIsKeptAsideAndANewStoreStarts) {
    // The store has to let go of the file before the test replaces its contents.
    SaveStore::Close();
    {
        // Opening without append truncates the old database, so the file is exactly 8192 bytes
        // long. The size check further down relies on that.
        std::ofstream f(DbPath(), std::ios::binary);
        f << std::string(8192, '\x5A');
    }
    SaveStore::Open(DbPath());
    EXPECT_FALSE(Await(SaveStore::Exists("Gold")));
    SaveStore::Write("Gold", "1");
    EXPECT_EQ(Await(SaveStore::Read("Gold")), "1");
    // One error for the whole recovery: the calls made after Open add no further ones.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    int kept = 0;
    // The part of the name after "damaged-" isn't fixed here, so the folder is scanned by prefix.
    // The unchanged size shows that the bad file was moved whole, not cut or rewritten.
    for (auto& e : std::filesystem::directory_iterator(dir_)) {
        if (e.path().filename().string().starts_with("save.db.damaged-")) {
            ++kept;
            EXPECT_EQ(std::filesystem::file_size(e.path()), 8192u);
        }
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(SaveStoreTest, AnUnopenableFolderFallsBackToMemoryWithAnError) {
    // Neither parent folder exists, so no database file can be created at this path. The write and
    // read below still have to work for the session.
    SaveStore::Open(dir_ / "missing" / "deeper" / "save.db");
    SaveStore::Write("Gold", "5");
    EXPECT_EQ(Await(SaveStore::Read("Gold")), "5");
    EXPECT_TRUE(CountLogged(engine::LogLevel::Error) >= 1);
}

TEST_F(SaveStoreTest, FlushCompletesAfterEarlierWritesAndQuitFlushes) {
    SaveStore::Write("a", "1");
    Await(SaveStore::Flush());
    // Queried without a Close in between, so Flush alone must have made the write visible to a
    // second reader of the database.
    EXPECT_EQ(Query("SELECT value FROM records"), std::vector<std::string>{"1"});
    SaveStore::Write("a", "2");
    // Nothing flushes or closes after the second write, so the "2" can reach the file only through
    // Quit.
    engine::Engine::Quit();
    EXPECT_EQ(Query("SELECT value FROM records"), std::vector<std::string>{"2"});
}

TEST_F(SaveStoreTest, SettingsReadWithDefaultsAndPersistAtOnce) {
    // The default 7 differs from both values stored below (1 and 0), so getting 7 back can only
    // mean that nothing was stored.
    EXPECT_EQ(Settings::GetInt("Orvik_MuteMusic", 7), 7);
    Settings::SetInt("Orvik_MuteMusic", 1);
    Settings::SetInt("Orvik_MuteSFX", 0);
    EXPECT_EQ(Settings::GetInt("Orvik_MuteMusic", 7), 1);
    // Makes the settings visible in the database while the store is still open, which the query
    // right after depends on.
    Settings::Save();
    EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'Orvik_MuteMusic'"),
              std::vector<std::string>{"1"});
    SaveStore::Close();
    SaveStore::Open(DbPath());
    EXPECT_EQ(Settings::GetInt("Orvik_MuteMusic", 7), 1);
    // A stored 0 counts as a value and must not be taken for a missing key, which would return 7.
    EXPECT_EQ(Settings::GetInt("Orvik_MuteSFX", 7), 0);
}

TEST_F(SaveStoreTest, ASetBeforeTheFirstReadIsNotLostToTheStoredValue) {
    Settings::SetInt("volume", 3);
    Settings::Save();
    SaveStore::Close();
    // The database now holds 3. If loading the stored settings later overwrote what was set in the
    // meantime, the final read would give 3 instead of 9.
    SaveStore::Open(DbPath());
    Settings::SetInt("volume", 9);  // before anything was read from this database
    EXPECT_EQ(Settings::GetInt("volume", 0), 9);
}

}  // namespace

namespace {

TEST_F(SaveStoreTest, AReadWhoseTaskIsDroppedCompletesHarmlessly) {
    SaveStore::Write("a", "1");
    { auto dropped = SaveStore::Read("a"); }
    // Queued after the dropped read, so it also shows that the store goes on serving requests once
    // a result has nobody left to receive it.
    auto pending = SaveStore::Exists("a");
    SaveStore::WaitCommitted();
    EXPECT_TRUE(Await(std::move(pending)));
    // Extra frames in which a late delivery to the dropped task would show itself.
    Frames(2);
}

}  // namespace
