// Start-up time: from process start to the first frame of an interactive main menu (the Adventure popup
// shown, tables and stores loaded), headless, on a full store. Target: 100 ms.
//
// The parent fills a temporary data folder once, then starts itself again per run with --measure; the
// child reads the parent's CLOCK_MONOTONIC start stamp, so exec, static start-up and library loading
// count too.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/FullStore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigTalent.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

extern char** environ;

namespace {

using namespace Vantor;

constexpr int kRuns = 15;
constexpr int kItems = 1000;
constexpr int64_t kTimeoutNanos = 10'000'000'000;  // a run that takes longer has failed

int64_t MonotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// A returning player with everything: many items, every talent levelled, milestones claimed, six slots
// worn and a saved run in its middle.
void FillStore(PlayerDataManager& m) {
    benchsupport::FillFullStore(m, kItems);
    for (int chapter = 1; chapter <= 3; ++chapter) m.MilestoneReward->Update(chapter, 30);
}

bool Fill(const std::filesystem::path& dir) {
    engine::DataFolder::SetOverride(dir);
    engine::Time::UseSimulatedClock(1.f / 60.f);
    engine::Engine::ResetForTests();
    engine::SaveStore::Open(dir / "save.db");
    Tarnel::LocalPlayerData::ResetForTests();
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    ConfigManager::Init();
    auto* manager = engine::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    {
        engine::Task<void> setup = manager->Setup();
        benchsupport::Drive(setup);
    }
    if (!manager->IsReady()) return false;
    FillStore(*manager);
    const bool ok = manager->EquipInven->Items().size() == static_cast<size_t>(kItems);
    engine::SaveStore::FlushNow();
    engine::SaveStore::Close();
    engine::Engine::ResetForTests();
    Tarnel::LocalPlayerData::ResetForTests();
    return ok;
}

// The child: the game's start, headless, until the Adventure popup is shown. Prints the milliseconds
// since `startNanos` and the frames run.
int Measure(const std::filesystem::path& dir, int64_t startNanos) {
    engine::DataFolder::SetOverride(dir);
    engine::Audio::UseNullBackend();
    engine::Time::UseSimulatedClock(1.f / 60.f);
    RegisterGameScenes();
    if (!engine::SceneManager::LoadSceneNow("scene_main")) return 1;
    int frames = 0;
    bool interactive = false;
    // Frames run back to back on the simulated clock; the save store's reads proceed in real time.
    while (MonotonicNanos() - startNanos < kTimeoutNanos) {
        engine::Engine::RunFrame();
        ++frames;
        PlayerDataManager* data = PlayerDataManager::GetReady();
        if (data && data->SaveData->HaveSaveData() && Orvik::UIManager::GetVisiblePopup("Adventure")) {
            interactive = true;
            break;
        }
    }
    const int64_t end = MonotonicNanos();
    PlayerDataManager* data = PlayerDataManager::GetReady();
    const bool full = data && data->EquipInven->Items().size() == static_cast<size_t>(kItems);
    engine::Engine::Quit();
    if (!interactive || !full) {
        std::fprintf(stderr, "startup-bench: the menu did not become interactive on the full store\n");
        return 1;
    }
    std::printf("%.3f %d\n", static_cast<double>(end - startNanos) / 1e6, frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--measure") return Measure(argv[2], std::atoll(argv[3]));

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantor-startup-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (!Fill(dir)) {
        std::fprintf(stderr, "startup-bench: filling the store failed\n");
        std::filesystem::remove_all(dir);
        return 1;
    }

    std::vector<double> ms;
    int frames = 0;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int run = 0; run < kRuns; ++run) {
        int out[2];
        if (pipe(out) != 0) break;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string stamp = std::to_string(MonotonicNanos());
        std::string dirArg = dir.string();
        char* args[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--measure"), dirArg.data(),
                        const_cast<char*>(stamp.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string text;
        char buf[256];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "startup-bench: run %d failed\n", run);
            std::filesystem::remove_all(dir);
            return 1;
        }
        double value = 0;
        if (std::sscanf(text.c_str(), "%lf %d", &value, &frames) == 2) ms.push_back(value);
    }
    std::filesystem::remove_all(dir);
    if (ms.empty()) return 1;
    std::sort(ms.begin(), ms.end());
    std::printf(
        "startup to interactive main menu (full store: %d items, saved run; %d frames): "
        "median %.1f ms, min %.1f ms, max %.1f ms over %zu runs (target 100 ms)\n",
        kItems, frames, ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
    return 0;
}
