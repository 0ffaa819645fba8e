// The adventure run's figures: the bot's speed over a run (days per wall-clock second) and
// the main-thread cost of a day's save (target: at most 100 us), median and 95th percentile.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "game/UI/Battle/UIBattlePopup.h"

namespace {

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vantor-run-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataFolder::SetOverride(dir);
    engine::Random::SetGlobalSeed(7);
    engine::Audio::UseNullBackend();
    engine::Debug::SetQuiet(true);
    Vantor::RegisterGameScenes();

    // A run played by the bot from an empty store, to its result (a battle lost at the shelter ends it).
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    const auto start = Clock::now();
    const int code = app::RunBot({}, out);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::fclose(out);
    int days = 0;
    for (size_t i = 0; i + 4 <= size; ++i)
        days += (i == 0 || buffer[i - 1] == '\n') && std::string(buffer + i, 4) == "day ";
    std::free(buffer);
    if (code != app::kBotDone) {
        std::fprintf(stderr, "the bot's run failed (exit %d)\n", code);
        return 1;
    }
    std::printf("bot: %d days in %.3f s wall clock: %.1f days per second (the run in %.3f s)\n", days,
                seconds, days / seconds, seconds);

    // A day's save, as the day loop makes it, on the chapter's last state.
    // The run's day loop, in the battle popup (hidden once the run was lost).
    Vantor::DaySystemManager* daySystem = engine::FindObjectOfType<Vantor::DaySystemManager>(true);
    if (!daySystem) {
        std::fprintf(stderr, "no day system after the run\n");
        return 1;
    }
    std::vector<double> micros;
    for (int i = 0; i < 2000; ++i) {
        const auto t = Clock::now();
        daySystem->SaveProgress();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
        if (i % 50 == 0) engine::SaveStore::WaitCommitted();
    }
    std::printf("day save (main thread): median %.1f us, p95 %.1f us over %zu saves (target <= 100 us)\n",
                Percentile(micros, 0.5), Percentile(micros, 0.95), micros.size());
    engine::Engine::Quit();
    std::filesystem::remove_all(dir);
    return 0;
}
