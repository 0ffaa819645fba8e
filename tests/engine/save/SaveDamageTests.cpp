// Save store with damaged files: page damage, an empty file, a damaged write-ahead log, a failing read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "support/SaveFixture.h"

using engine::SaveStore;

namespace {

// Damages the files of a save store on purpose, opens it again and checks what can still be read,
// what is logged and what is kept aside. The tests write through SaveStore, close it before
// touching the files, except where damage strikes a running store, and then read back through
// tasks that finish while frames run. One rule holds throughout: a record that cannot be read
// fails, and never looks as if it had not been written.
class SaveDamageTest : public testsupport::SaveTest {
  protected:
    // Three answers are told apart: `failed` for a read that threw, an empty `value` for a key
    // that is absent, and a filled one for a record.
    struct Outcome {
        bool failed = false;
        std::optional<std::string> value;
    };
    Outcome ReadKey(const std::string& key) {
        Outcome out;
        try {
            out.value = Await(SaveStore::Read(key));
        } catch (const std::exception&) {
            out.failed = true;
        }
        return out;
    }
    // Reads every key at once (the writer answers them in one go).
    std::map<std::string, Outcome> ReadAll(const std::map<std::string, std::string>& keys) {
        // All reads are started before the first frame runs, so they wait together.
        std::vector<std::pair<std::string, engine::Task<std::optional<std::string>>>> reads;
        for (const auto& [key, value] : keys) reads.emplace_back(key, SaveStore::Read(key));
        auto pending = [&] {
            for (auto& [key, task] : reads)
                if (!task.IsCompleted()) return true;
            return false;
        };
        // Tasks complete only as frames run. The limit of 10000 frames, with 200 microseconds of
        // sleep each, makes a stuck read fail after some two seconds or more instead of hanging
        // the test.
        for (int frame = 0; frame < 10000 && pending(); ++frame) {
            engine::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::map<std::string, Outcome> out;
        for (auto& [key, task] : reads) {
            // An unfinished task gets no entry in the result, so a caller looking it up with at()
            // would throw.
            EXPECT_TRUE(task.IsCompleted()) << key;
            if (task.IsFaulted())
                out[key].failed = true;
            else if (task.IsCompleted())
                out[key].value = task.Result();
        }
        return out;
    }

    // Enough records that the key index and the table span several pages each; "Profile" sits in the
    // middle of both. Values are large so that a table page holds only a few of them.
    std::map<std::string, std::string> WriteMany() {
        std::map<std::string, std::string> written;
        auto put = [&](const std::string& key) {
            // The key is part of the value, so a record returned under the wrong key is noticed.
            // "Key10000" makes 615 bytes: 600 letters, 8 for the key and 7 for quotes, braces and
            // colon.
            std::string value =
                "{\"" + key + "\":\"" + std::string(600, static_cast<char>('a' + key.size() % 26)) + "\"}";
            SaveStore::Write(key, value);
            written[key] = value;
        };
        // Numbers from 10000 up all have five digits, so the keys sort in the order written: Key,
        // then Profile, then Rec, 2001 records in all.
        for (int i = 0; i < 1000; ++i) put("Key" + std::to_string(10000 + i));
        put("Profile");
        for (int i = 0; i < 1000; ++i) put("Rec" + std::to_string(10000 + i));
        // The file must be closed before its pages are looked up and overwritten.
        SaveStore::Close();
        return written;
    }
};

TEST_F(SaveDamageTest, PageDamageInTheMiddleKeepsTheFileAsideAndSalvagesEveryReadableRecord) {
    struct Case {
        const char* name;
        const char* tree;  // whose page holding "Profile" is damaged
        bool keysLost;
    };
    // SQLite's index on the key only repeats what the table holds, so losing one of its pages
    // costs no record. A table page holds the values themselves.
    const Case cases[] = {
        {"a page of the key index", "sqlite_autoindex_records_1", false},
        {"a page of the table", "records", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::Open(DbPath());
        const auto written = WriteMany();
        const uint32_t root = RootPage(c.tree);
        ASSERT_GE(ChildPages(root).size(), 4u) << "the tree must span several pages";
        const uint32_t page = ChildHolding(root, "Profile");
        ASSERT_NE(page, 0u);
        ASSERT_NE(page, ChildPages(root).back()) << "the damage must be in the middle";
        DamagePage(page);
        // Taken after the damage and before the store opens, to compare with the copy kept aside.
        const std::string damaged = FileBytes(DbPath());
        log_.clear();

        SaveStore::Open(DbPath());
        std::vector<std::string> lost;
        const auto read = ReadAll(written);
        for (const auto& [key, value] : written) {
            const Outcome& got = read.at(key);
            // An absent answer would look the same as a key that was never written.
            EXPECT_TRUE(got.failed || got.value) << key << " reads as absent";
            if (got.failed)
                lost.push_back(key);
            else
                EXPECT_TRUE(got.value == value) << key;
        }
        // One line about the damage, naming every lost key; then one line per failed read.
        const auto errors = ErrorLines();
        ASSERT_FALSE(errors.empty());
        const std::string& line = errors[0];
        EXPECT_NE(line.find("is damaged"), std::string::npos) << line;
        EXPECT_NE(line.find("kept as"), std::string::npos) << line;
        // The opening reports the damage once, and each failed read adds its own line.
        EXPECT_EQ(errors.size(), 1 + lost.size()) << line;
        if (c.keysLost) {
            EXPECT_FALSE(lost.empty());
            // One page holds only a few values of over 600 bytes, so one damaged page must not
            // cost more than that.
            EXPECT_LT(lost.size(), 10u);
            EXPECT_NE(std::find(lost.begin(), lost.end(), "Profile"), lost.end());
            for (const auto& key : lost) EXPECT_NE(line.find("\"" + key + "\""), std::string::npos) << key;
        } else {
            EXPECT_TRUE(lost.empty());
            EXPECT_NE(line.find("all 2001 records"), std::string::npos) << line;
        }
        // The kept database may have -wal and -shm files beside it; only the database itself is
        // counted.
        std::vector<std::filesystem::path> kept;
        for (const auto& file : FilesStartingWith("save.db.damaged-"))
            if (!file.string().ends_with("-wal") && !file.string().ends_with("-shm")) kept.push_back(file);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileBytes(kept[0]), damaged);

        // A lost key is written again as usual; what could be read of it stays aside.
        SaveStore::Write("Profile", "{}");
        EXPECT_EQ(ReadKey("Profile").value, "{}");
        SaveStore::Close();
        EXPECT_EQ(Query("PRAGMA quick_check"), std::vector<std::string>{"ok"});
        // The remains of Profile are in `unreadable` only if its table page was hit; with index
        // damage nothing had to be set aside.
        EXPECT_EQ(Query("SELECT count(*) FROM unreadable WHERE key = 'Profile'"),
                  std::vector<std::string>{c.keysLost ? "1" : "0"});
        // The next case needs an empty directory, or the files kept by this one would be counted
        // again.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
    }
}

TEST_F(SaveDamageTest, AnEmptyFileIsReportedOnceAndANewStoreStarts) {
    SaveStore::Close();
    { std::ofstream create(DbPath(), std::ios::binary); }
    SaveStore::Open(DbPath());
    SaveStore::Write("Gold", "1");
    EXPECT_EQ(ReadKey("Gold").value, "1");
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_NE(ErrorLines()[0].find("is empty (0 bytes)"), std::string::npos) << ErrorLines()[0];
    SaveStore::Close();
    SaveStore::Open(DbPath());
    EXPECT_EQ(ReadKey("Gold").value, "1");
    // Still the line from the first opening: the store is no longer empty, so the second adds
    // none.
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(SaveDamageTest, ADamagedWriteAheadLogIsKeptAsideWithItsDatabase) {
    struct Case {
        const char* name;
        size_t offset;  // where garbage goes into the log
        size_t size;
    };
    // A write-ahead log starts with a 32-byte header, and each frame has 24 bytes of its own
    // before the page. Offset 4 is past the magic number but inside the header; 32 + 24 + 100 =
    // 156 lies in the first frame's page data.
    const Case cases[] = {
        {"garbage log", 0, 64 * 1024},
        {"damaged header", 4, 8},
        {"damaged first frame", 32 + 24 + 100, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::Open(DbPath());
        SaveStore::Write("Currency", "old");
        SaveStore::Write("Talent", "talent");
        SaveStore::Close();
        // Newer writes that live in the log only, as after a crash before a checkpoint.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        // Closing the last connection normally copies the log into the database and deletes it;
        // this setting leaves the log in place.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (int i = 0; i < 3; ++i)
            sqlite3_exec(
                db,
                ("UPDATE records SET value = 'new" + std::to_string(i) + "' WHERE key = 'Currency'").c_str(),
                nullptr, nullptr, nullptr);
        sqlite3_close(db);
        const std::filesystem::path wal = dir_ / "save.db-wal";
        // More than the header must be there, or there would be no frames to lose.
        ASSERT_GT(std::filesystem::file_size(wal), 32u);
        OverwriteBytes(wal, c.offset, std::string(c.size, '\x5A'));
        const std::string damagedLog = FileBytes(wal);
        log_.clear();

        SaveStore::Open(DbPath());
        EXPECT_EQ(ReadKey("Talent").value, "talent");
        // Frame checksums build on those before them, so damage at the start also ends the later
        // frames. None of new0 to new2 survives, and the database still holds "old".
        EXPECT_EQ(ReadKey("Currency").value, "old");  // what the log held past the damage is gone
        ASSERT_EQ(ErrorLines().size(), 1u);
        EXPECT_NE(ErrorLines()[0].find("write-ahead log"), std::string::npos) << ErrorLines()[0];
        // The database and its log are kept as they were.
        int keptLogs = 0, keptFiles = 0;
        for (const auto& file : FilesStartingWith("save.db.damaged-")) {
            if (file.string().ends_with("-wal")) {
                ++keptLogs;
                EXPECT_EQ(FileBytes(file), damagedLog);
            } else if (!file.string().ends_with("-shm")) {
                ++keptFiles;
            }
        }
        EXPECT_EQ(keptLogs, 1);
        EXPECT_EQ(keptFiles, 1);
        // The store must be usable again after the repair, and the new value must outlast another
        // close and open.
        SaveStore::Write("Currency", "after");
        SaveStore::Close();
        SaveStore::Open(DbPath());
        EXPECT_EQ(ReadKey("Currency").value, "after");
        SaveStore::Close();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
    }
}

TEST_F(SaveDamageTest, AReadThatFailsMidGameKeepsWhatItCanAndTheNextWriteLandsBesideIt) {
    // At 20000 letters the value cannot fit in one page and spills into a chain of overflow pages.
    const std::string big = "{\"Currencies\":\"" + std::string(20000, 'g') + "\"}";
    SaveStore::Write("Currency", big);
    SaveStore::Write("Talent", "talent");
    // The record must have reached the file before its pages can be damaged.
    Await(SaveStore::Flush());
    EXPECT_EQ(ReadKey("Currency").value, big);
    // The second page of the record's overflow chain is damaged while the game runs.
    ASSERT_TRUE(DamageOverflowPageWhileOpen(1));
    log_.clear();

    const Outcome got = ReadKey("Currency");
    EXPECT_TRUE(got.failed);  // never absent
    EXPECT_FALSE(ErrorLines().empty());
    bool named = false;
    for (const auto& line : ErrorLines()) named |= line.find("\"Currency\"") != std::string::npos;
    EXPECT_TRUE(named);
    // Asking again must not turn the failure into an absent key.
    EXPECT_TRUE(ReadKey("Currency").failed);  // still not absent until it is written
    EXPECT_EQ(ReadKey("Talent").value, "talent");

    SaveStore::Write("Currency", "{}");
    EXPECT_EQ(ReadKey("Currency").value, "{}");
    SaveStore::Close();
    const auto aside = Query("SELECT value FROM unreadable WHERE key = 'Currency'");
    ASSERT_EQ(aside.size(), 1u);
    // The damage begins only at the second overflow page, so at least the first 4000 bytes were
    // readable and are kept in `unreadable`, while `records` takes the new value.
    EXPECT_GE(aside[0].size(), 4000u);
    EXPECT_EQ(aside[0].substr(0, 4000), big.substr(0, 4000));
    EXPECT_EQ(Query("SELECT value FROM records WHERE key = 'Talent'"), std::vector<std::string>{"talent"});
}

}  // namespace
