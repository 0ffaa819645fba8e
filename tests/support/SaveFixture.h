// Fixture for save store tests: a fresh database in a temporary folder, and raw reads of its tables.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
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

    std::filesystem::path dir_;
};

}  // namespace testsupport
