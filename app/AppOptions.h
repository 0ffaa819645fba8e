// Command-line options of the window and headless executables, their help texts and the scene check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Which executable parses: each accepts only its own options.
enum class Program {
    Game,  // vantor: the game in a window
    Sim,   // vantor-sim: headless runs
};

struct AppOptions {
    std::string scene;             // --scene NAME
    std::optional<uint32_t> seed;  // --seed N
    std::string dataDir;           // --data-dir DIR
    int frames = 600;              // --frames N (vantor-sim)
    bool demo = false;             // --demo
    bool checkData = false;        // --check-data (vantor-sim)
    std::string screenshotScene;   // --screenshot SCENE OUT.png (vantor-sim)
    std::string screenshotPath;
    // --seconds S (vantor-sim): simulated time before the screenshot. None: at least
    // kScreenshotSeconds, and on until no scene transition runs, so the shot shows the opened scene.
    std::optional<double> seconds;
    bool bot = false;                   // --bot (vantor-sim): play a run from the main menu
    std::optional<int> botChapter;      // --chapter N (with --bot)
    std::string botAnswers = "accept";  // --answers accept|decline|random (with --bot)
    std::string botShots;               // --shots DIR (with --bot)
    bool botGeared = false;             // --geared (with --bot): equipment and talents granted first
    std::optional<int> botBattles;      // --battles N (with --bot): stop after N battle days won
    bool fullscreen = false;            // --fullscreen (vantor)
    bool help = false;                  // --help
    std::string error;                  // set when the command line is malformed
};

constexpr double kScreenshotSeconds = 1.0;

AppOptions ParseOptions(const std::vector<std::string>& args, Program program);
// Applies seed and data folder; returns false (after printing the error and the usage) when the
// options are bad.
bool ApplyOptions(const AppOptions& options, Program program);
// The --help text. Lists the registered scenes, so register them first.
std::string UsageText(Program program);
// True for a registered scene; otherwise prints a line naming it and listing the scenes.
bool CheckSceneName(const std::string& name, Program program);

}  // namespace app
