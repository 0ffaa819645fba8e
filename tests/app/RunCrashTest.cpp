// Crash safety of a run: the bot is killed (SIGKILL) at a random day over and over; every restart
// resumes the saved day with its event id, and no currency ever goes backwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/save/Json.h"
#include "engine/save/SaveStore.h"
#include "game/PlayerData/Model/SaveDataModel.h"
#include "kit/LocalPlayerData/Models/CurrenciesModel.h"
#include "support/SaveFixture.h"

#ifndef VANTOR_SIM_EXE
#error "VANTOR_SIM_EXE names the headless runner"
#endif

namespace {

struct Saved {
    bool haveRun = false;
    int day = 0;
    std::string eventId;
    std::map<std::string, double> currencies;
};

class RunCrashTest : public testsupport::SaveTest {
  protected:
    // What the killed child left in its store.
    Saved ReadStore(const std::filesystem::path& dir) {
        Saved s;
        engine::SaveStore::Open(dir / "save.db");
        if (auto text = Await(engine::SaveStore::Read("SaveData"))) {
            Vantor::SaveDataModel model;
            engine::json::FromJson(engine::json::Parse(*text), model);
            s.haveRun =
                model.HaveSaveData && model.DaySystemData && !model.DaySystemData->DctDayEvent.empty();
            if (s.haveRun) {
                s.day = model.DaySystemData->CurrentDay;
                auto it = model.DaySystemData->DctDayEvent.find(s.day);
                if (it != model.DaySystemData->DctDayEvent.end()) s.eventId = it->second.EventID;
            }
        }
        if (auto text = Await(engine::SaveStore::Read("Currency"))) {
            Tarnel::CurrenciesModel model;
            engine::json::FromJson(engine::json::Parse(*text), model);
            for (const auto& [name, amount] : model.Currencies) s.currencies[name] = amount;
        }
        engine::SaveStore::Close();
        return s;
    }
};

// Starts the bot on `dir`, reads its day lines and kills it after `killAfter` of them (or lets it end).
// Returns the first day line it printed.
std::string RunAndKill(const std::filesystem::path& dir, int seed, int killAfter, bool& finished,
                       std::string& other) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string seedText = std::to_string(seed);
        execl(VANTOR_SIM_EXE, VANTOR_SIM_EXE, "--bot", "--answers", "random", "--seed", seedText.c_str(),
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::FILE* in = fdopen(fds[0], "r");
    std::string first;
    int days = 0;
    char line[512];
    finished = false;
    while (std::fgets(line, sizeof line, in)) {
        const std::string l(line);
        if (l.rfind("day ", 0) == 0) {
            if (first.empty()) first = l;
            if (++days >= killAfter) break;
        } else if (l.rfind("result ", 0) == 0) {
            finished = true;
            break;
        } else {
            other += l;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::fclose(in);
    return first;
}

TEST_F(RunCrashTest, EveryRestartResumesTheSavedDayAndKeepsEveryCurrency) {
    const std::filesystem::path dir = dir_ / "data";
    std::filesystem::create_directories(dir);
    std::mt19937 rng(12);
    Saved before;
    int resumed = 0;
    for (int run = 0; run < 22; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        bool finished = false;
        const int killAfter = std::uniform_int_distribution<int>(1, 4)(rng);
        std::string other;
        const std::string first = RunAndKill(dir, run + 1, killAfter, finished, other);
        ASSERT_FALSE(first.empty()) << "the bot printed no day: " << other;
        // A run that ended (won or lost) left nothing to resume.
        if (before.haveRun) {
            // The saved day plays again with the same event id; a battle day draws its battle anew.
            const std::string expected = "day " + std::to_string(before.day) + " ";
            EXPECT_EQ(first.rfind(expected, 0), 0u) << first;
            const bool battleDay = first.find(" Battle ") != std::string::npos ||
                                   first.find(" EliteBattle ") != std::string::npos ||
                                   first.find(" BossBattle ") != std::string::npos;
            if (!battleDay) {
                EXPECT_NE(first.find(" " + before.eventId + " "), std::string::npos)
                    << first << " vs " << before.eventId;
            }
            ++resumed;
        }
        const Saved after = ReadStore(dir);
        for (const auto& [name, amount] : before.currencies) {
            auto it = after.currencies.find(name);
            ASSERT_NE(it, after.currencies.end()) << name << " vanished";
            EXPECT_GE(it->second, amount) << name << " went backwards";
        }
        before = after;
    }
    EXPECT_GE(resumed, 5) << "restarts found saved runs";
}

}  // namespace
