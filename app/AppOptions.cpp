// Command-line parsing for vantor and vantor-sim.
#include "app/AppOptions.h"

#include <cstdio>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Number.h"
#include "engine/platform/Random.h"

namespace app {

AppOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                o.error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--check-data") {
            o.checkData = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            if (i + 2 >= args.size()) {
                o.error = "--screenshot needs a scene name and an output file";
            } else {
                o.screenshotScene = args[++i];
                o.screenshotPath = args[++i];
                if (o.screenshotScene.empty() || o.screenshotPath.empty())
                    o.error = "--screenshot needs a scene name and an output file";
            }
        } else if (a == "--seconds") {
            if (auto v = value("--seconds")) {
                // Up to an hour of simulated time: enough for any scene, never an endless run.
                if (auto n = engine::ParseDouble(*v); n && *n >= 0 && *n <= 3600)
                    o.seconds = *n;
                else
                    o.error = "--seconds needs a number from 0 to 3600";
            }
        } else if (a == "--scene") {
            if (auto v = value("--scene")) o.scene = *v;
        } else if (a == "--data-dir") {
            if (auto v = value("--data-dir")) o.dataDir = *v;
        } else if (a == "--seed") {
            if (auto v = value("--seed")) {
                if (auto n = engine::ParseUInt32(*v))
                    o.seed = *n;
                else
                    o.error = "--seed needs a whole number from 0 to 4294967295";
            }
        } else if (a == "--frames") {
            if (auto v = value("--frames")) {
                if (auto n = engine::ParseInt32(*v); n && *n >= 0)
                    o.frames = *n;
                else
                    o.error = "--frames needs a whole number of at least 0";
            }
        } else {
            o.error = "unknown option " + a;
        }
        if (!o.error.empty()) break;
    }
    return o;
}

bool ApplyOptions(const AppOptions& o) {
    if (!o.error.empty()) {
        std::fprintf(stderr, "%s\n%s", o.error.c_str(), UsageText());
        return false;
    }
    if (o.seed) engine::Random::SetGlobalSeed(o.seed);
    if (!o.dataDir.empty()) engine::DataFolder::SetOverride(o.dataDir);
    return true;
}

const char* UsageText() {
    return "options:\n"
           "  --scene NAME     scene to start (default: the game's first scene, or the demo)\n"
           "  --demo           the engine demo scene\n"
           "  --check-data     load the game tables, check them and print each broken rule\n"
           "  --seed N         seed every random source\n"
           "  --data-dir DIR   folder for saves, settings and analytics\n"
           "  --frames N       frames to run headless (vantor-sim)\n"
           "  --screenshot SCENE OUT.png\n"
           "                   build SCENE off-screen, run it, write the frame (vantor-sim)\n"
           "  --seconds S      simulated seconds before the screenshot (default 1)\n"
           "  --fullscreen     start fullscreen (vantor; F11 toggles)\n";
}

}  // namespace app
