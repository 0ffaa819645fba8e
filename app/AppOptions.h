// Command-line options shared by the window and headless executables.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    std::string scene;            // --scene NAME
    std::optional<uint32_t> seed; // --seed N
    std::string dataDir;          // --data-dir DIR
    int frames = 600;             // --frames N (headless)
    bool demo = false;            // --demo
    bool checkData = false;       // --check-data
    std::string screenshotScene;  // --screenshot SCENE OUT.png (vantor-sim)
    std::string screenshotPath;
    double seconds = 1.0;         // --seconds S: simulated time before the screenshot
    bool fullscreen = false;      // --fullscreen (vantor)
    bool help = false;            // --help
    std::string error;            // set when the command line is malformed
};

AppOptions ParseOptions(const std::vector<std::string>& args);
// Applies seed and data folder; returns false (after printing the error) when the options are bad.
bool ApplyOptions(const AppOptions& options);
const char* UsageText();

}  // namespace app
