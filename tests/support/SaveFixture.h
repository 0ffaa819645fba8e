// Fixture for save store tests: a fresh database in a temporary folder, and raw reads of its tables.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/task/Task.h"
#include "support/Headless.h"

namespace testsupport {

class SaveTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "vantor-save-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        engine::SaveStore::Open(DbPath());
    }
    void TearDown() override {
        engine::SaveStore::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        HeadlessTest::TearDown();
    }
    std::filesystem::path DbPath() const { return dir_ / "save.db"; }

    // Runs frames until the task ends (the writer works in real time: up to 10 s).
    template <class T>
    T Await(engine::Task<T> task) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            engine::Engine::RunFrame();
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(task.IsCompleted()) << "task did not complete";
        if constexpr (std::is_void_v<T> || std::is_copy_constructible_v<T>) {
            return task.Result();
        } else {
            return std::move(const_cast<T&>(task.Result()));  // this handle is the task's only one
        }
    }

    // Rows of `sql` on a separate connection (first column as bytes).
    std::vector<std::string> Query(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto* p = static_cast<const char*>(sqlite3_column_blob(st, 0));
                rows.emplace_back(p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, 0))) : "");
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }

    // Error lines logged so far.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (auto& l : log_)
            if (l.level == engine::LogLevel::Error) lines.push_back(l.text);
        return lines;
    }

    // Files of the temporary folder whose names start with `prefix`.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
        return found;
    }

    static std::string FileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void OverwriteBytes(const std::filesystem::path& file, size_t offset, const std::string& bytes) {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>(offset));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // B-tree pages of the closed database file.
    static size_t PageSize(const std::string& file) {
        size_t size = (static_cast<unsigned char>(file[16]) << 8) | static_cast<unsigned char>(file[17]);
        return size == 1 ? 65536 : size;
    }
    size_t PageSize() const { return PageSize(FileBytes(DbPath())); }
    uint32_t RootPage(const std::string& name) const {
        auto rows = Query("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'");
        return rows.empty() ? 0 : static_cast<uint32_t>(std::stoul(rows[0]));
    }
    // The children of an interior page, left to right (none for a leaf).
    std::vector<uint32_t> ChildPages(uint32_t page) const {
        const std::string file = FileBytes(DbPath());
        const size_t start = (page - 1) * PageSize(file);
        auto byte = [&](size_t i) {
            return static_cast<uint32_t>(static_cast<unsigned char>(file[start + i]));
        };
        auto word = [&](size_t i) {
            return (byte(i) << 24) | (byte(i + 1) << 16) | (byte(i + 2) << 8) | byte(i + 3);
        };
        std::vector<uint32_t> children;
        if (byte(0) != 0x02 && byte(0) != 0x05) return children;
        const uint32_t cells = (byte(3) << 8) | byte(4);
        for (uint32_t c = 0; c < cells; ++c)
            children.push_back(word((byte(12 + 2 * c) << 8) | byte(13 + 2 * c)));
        children.push_back(word(8));
        return children;
    }
    // The child page of `root` whose bytes hold `needle`; 0 when none does.
    uint32_t ChildHolding(uint32_t root, const std::string& needle) const {
        const std::string file = FileBytes(DbPath());
        const size_t size = PageSize(file);
        for (uint32_t child : ChildPages(root))
            if (file.find(needle, (child - 1) * size) < child * size) return child;
        return 0;
    }
    // Overwrites a page after its 8-byte header with garbage: it still looks like a page, its cells do not.
    void DamagePage(uint32_t page) const {
        OverwriteBytes(DbPath(), (page - 1) * PageSize() + 8, std::string(PageSize() - 8, '\x5A'));
    }

    // Damages overflow page `index` (in chain order) of the records while the store has the file open:
    // another connection first empties the log, so the store's connection drops its page cache and
    // reads the damaged page from the file. False when there is no such page.
    bool DamageOverflowPageWhileOpen(int index) const {
        const auto pages = Query(
            "SELECT pageno FROM dbstat WHERE name = 'records' AND pagetype = 'overflow' ORDER BY path LIMIT "
            "1 "
            "OFFSET " +
            std::to_string(index));
        if (pages.size() != 1) return false;
        sqlite3* db = nullptr;
        if (sqlite3_open(DbPath().c_str(), &db) == SQLITE_OK)
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        const size_t size = PageSize();
        OverwriteBytes(DbPath(), (std::stoul(pages[0]) - 1) * size, std::string(size, '\x5A'));
        return true;
    }

    std::filesystem::path dir_;
};

}  // namespace testsupport
