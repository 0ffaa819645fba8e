// Command-line parsing, help texts and the scene check for vantor and vantor-sim.
#include "app/AppOptions.h"

#include <cstdio>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Number.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

namespace app {

namespace {

// Turns the command line of either executable into an AppOptions record and puts the early
// settings into effect. ParseOptions only fills the record and notes the first mistake as text; it
// prints nothing and changes no engine state. ApplyOptions then either prints that mistake with
// the usage or hands the seed and data folder to the engine. The usage of vantor-sim and the
// message of CheckSceneName read the scene registry when called, so scenes have to be registered
// before any of these can print.
const char* Name(Program program) {
    return program == Program::Game ? "vantor" : "vantor-sim";
}

std::string SceneList() {
    std::string out;
    // The separator goes before a name once the text holds something, so names a and b give "a, b"
    // with no trailing comma.
    for (const std::string& name : engine::SceneManager::RegisteredNames())
        out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "(none)" : out;
}

}  // namespace

// Reads the arguments once from left to right; an option given twice keeps its last value. Options
// read before a mistake stay set in the result, so a caller must look at error before using the
// other fields. --help does not end the loop, so help and error can both be set.
AppOptions ParseOptions(const std::vector<std::string>& args, Program program) {
    AppOptions o;
    const bool sim = program == Program::Sim;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures i by reference and steps it onto the value, so the loop's own ++i lands on the
        // next option. The next argument is taken whatever it looks like: "--scene --demo" gives a
        // scene named "--demo" and leaves demo false. On a missing value the error is already set,
        // so callers need no else branch.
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
        } else if (a == "--fullscreen" && !sim) {
            // With the program test in the condition, this option given to vantor-sim falls
            // through to a later branch that says where it belongs.
            o.fullscreen = true;
        } else if (a == "--check-data" && sim) {
            o.checkData = true;
        } else if (a == "--screenshot" && sim) {
            // Both values must exist before either is read: with i = 0 and two arguments, 0 + 2 >=
            // 2 is the error, while three arguments pass.
            if (i + 2 >= args.size()) {
                o.error = "--screenshot needs a scene name and an output file";
            } else {
                o.screenshotScene = args[++i];
                o.screenshotPath = args[++i];
                // An argument can be present but empty, and empty is also the default of both
                // fields, so it could not be told apart from an option that was not given.
                if (o.screenshotScene.empty() || o.screenshotPath.empty())
                    o.error = "--screenshot needs a scene name and an output file";
            }
        } else if (a == "--seconds" && sim) {
            if (auto v = value("--seconds")) {
                // Up to an hour of simulated time: enough for any scene, never an endless run.
                if (auto n = engine::ParseDouble(*v); n && *n >= 0 && *n <= 3600)
                    o.seconds = *n;
                else
                    o.error = "--seconds needs a number from 0 to 3600";
            }
        } else if (a == "--frames" && sim) {
            if (auto v = value("--frames")) {
                // The optional is tested before *n is read, so text that is no number takes the
                // same error path as a negative one. Zero frames is accepted.
                if (auto n = engine::ParseInt32(*v); n && *n >= 0)
                    o.frames = *n;
                else
                    o.error = "--frames needs a whole number of at least 0";
            }
        } else if (a == "--bot") {
            // Both programs accept --bot and its companions, except --shots, which only vantor-sim
            // takes.
            o.bot = true;
        } else if (a == "--chapter") {
            if (auto v = value("--chapter")) {
                if (auto n = engine::ParseInt32(*v); n && *n >= 1)
                    o.botChapter = *n;
                else
                    o.error = "--chapter needs a whole number of at least 1";
            }
        } else if (a == "--answers") {
            if (auto v = value("--answers")) {
                // The bot's Pick treats every word other than accept and decline as random, so a
                // misspelt policy is stopped here.
                if (*v == "accept" || *v == "decline" || *v == "random")
                    o.botAnswers = *v;
                else
                    o.error = "--answers needs accept, decline or random";
            }
        } else if (a == "--shots" && sim) {
            if (auto v = value("--shots")) o.botShots = *v;
        } else if (a == "--geared") {
            o.botGeared = true;
        } else if (a == "--battles") {
            if (auto v = value("--battles")) {
                // Zero is refused because the bot compares battles won with this number: 0 >= 0
                // would hold before the first battle.
                if (auto n = engine::ParseInt32(*v); n && *n >= 1)
                    o.botBattles = *n;
                else
                    o.error = "--battles needs a whole number of at least 1";
            }
        } else if (!sim && (a == "--frames" || a == "--screenshot" || a == "--seconds" ||
                            a == "--check-data" || a == "--shots")) {
            // Reached in the game only. A new option for vantor-sim alone must join the condition
            // above too, or the game reports it as unknown.
            o.error = a + " is an option of vantor-sim (headless runs), not of the game";
        } else if (sim && a == "--fullscreen") {
            o.error = "--fullscreen is an option of the game (vantor); vantor-sim opens no window";
        } else {
            o.error = "unknown option " + a;
        }
        // Stopping at once keeps the first message from being overwritten by a later one.
        if (!o.error.empty()) break;
    }
    // Checked after the loop because order is free: "--chapter 3 --bot" is valid. An earlier error
    // skips the check, since the loop may have stopped before reaching --bot. "--answers accept"
    // equals the default and passes without --bot.
    if (o.error.empty() && !o.bot &&
        (o.botChapter || o.botAnswers != "accept" || !o.botShots.empty() || o.botGeared || o.botBattles))
        o.error = "--chapter, --answers, --shots, --geared and --battles go with --bot";
    return o;
}

// Call this before anything reads the seed: the bot's constructor seeds its generator from the
// global seed, or from 1 when there is none. On an error neither setting is applied. The help flag
// is left to the caller.
bool ApplyOptions(const AppOptions& o, Program program) {
    if (!o.error.empty()) {
        std::fprintf(stderr, "%s: %s\n\n%s", Name(program), o.error.c_str(), UsageText(program).c_str());
        return false;
    }
    // Tests whether a seed was given, not its value, so --seed 0 takes effect.
    if (o.seed) engine::Random::SetGlobalSeed(o.seed);
    if (!o.dataDir.empty()) engine::DataFolder::SetOverride(o.dataDir);
    return true;
}

std::string UsageText(Program program) {
    const char* dataFolder = "$XDG_DATA_HOME/vantor, else ~/.local/share/vantor";
    if (program == Program::Game) {
        // The std::string around the first literal makes each + a string concatenation; two plain
        // character pointers cannot be added.
        return std::string(
                   "usage: vantor [options]\n"
                   "\n"
                   "options:\n"
                   "  --scene NAME     scene to start (default: scene_main, the main menu)\n"
                   "  --demo           start in the engine's demo gallery\n"
                   "  --seed N         seed every random source\n"
                   "  --data-dir DIR   folder for saves, settings and analytics\n"
                   "                   (default: ") +
               dataFolder +
               ")\n"
               "  --fullscreen     start fullscreen\n"
               "  --bot            watch the bot play a run from the main menu in the window, one\n"
               "                   line per day and per battle (with its frames a second); closing\n"
               "                   the window ends it; --chapter, --answers, --geared and --battles\n"
               "                   as in vantor-sim --help\n"
               "  --help           this text\n"
               "\n"
               "keys:\n"
               "  mouse            acts as touch: click to tap, drag to scroll\n"
               "  Escape           back: closes the topmost popup\n"
               "  F11              fullscreen on and off\n"
               "\n"
               "Needs a display; vantor-sim runs the game headless (vantor-sim --help).\n";
    }
    // The screenshot time, scene list and assets folder are filled in at each call, but the 600 of
    // --frames is plain text and has to be changed together with the default in AppOptions.
    return std::string(
               "usage: vantor-sim [options]\n"
               "\n"
               "Runs a scene with no window or sound device on a simulated clock (1/60 s a frame) and\n"
               "exits non-zero when the run wrote an error line.\n"
               "\n"
               "options:\n"
               "  --scene NAME     scene to run (default: scene_main, the main menu)\n"
               "  --demo           run the engine's demo gallery\n"
               "  --frames N       frames to run (default 600)\n"
               "  --screenshot SCENE OUT.png\n"
               "                   build SCENE off-screen at 1080 x 1920, run it, write the frame\n"
               "  --seconds S      simulated seconds before the screenshot (default: ") +
           engine::FormatShortest(kScreenshotSeconds) +
           ", and on until the scene's\n"
           "                   opening transition has finished)\n"
           "  --check-data     load the game tables, check them and print each broken rule\n"
           "  --bot            play a run from the main menu through the UI, one line per day\n"
           "                   (event type, id, kind, each answer as kind:button, hit points,\n"
           "                   food, gold, level), one per battle, the result with the speed;\n"
           "                   exits 0 at the result popup, non-zero on an error line or a hang\n"
           "  --chapter N      (bot) start the run at chapter N (earlier chapters are unlocked)\n"
           "  --answers A      (bot) the answer policy for lines, recruit offers and choices:\n"
           "                   accept (default), decline or random (either, by the seed)\n"
           "  --shots DIR      (bot) write an off-screen PNG of every day into DIR\n"
           "  --geared         (bot) a returning player with worn epic equipment and raised\n"
           "                   talents (the store is written before the menu opens); without\n"
           "                   it the store is a fresh one with no upgrades\n"
           "  --battles N      (bot) stop once N battle days are won (result Stopped)\n"
           "  --seed N         seed every random source\n"
           "  --data-dir DIR   folder for saves, settings and analytics\n"
           "  --help           this text\n"
           "\n"
           "scenes: " +
           SceneList() +
           "\n"
           "\n"
           "keys (in the game's window, vantor):\n"
           "  Escape           back: closes the topmost popup\n"
           "  F11              fullscreen on and off\n"
           "\n"
           "data folder: " +
           dataFolder +
           " (--data-dir replaces it)\n"
           "VANTOR_ASSETS=DIR  the assets folder (default: assets beside the executable, else the source "
           "tree's;\n"
           "                   in use: " +
           engine::Platform::AssetsFolder().string() +
           ")\n"
           "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy select SDL's headless drivers.\n";
}

// Parsing accepts any text as a scene name, so this is the step that compares it with the
// registry.
bool CheckSceneName(const std::string& name, Program program) {
    if (engine::SceneManager::IsRegistered(name)) return true;
    std::fprintf(stderr, "%s: there is no scene named \"%s\"; the scenes are: %s\n", Name(program),
                 name.c_str(), SceneList().c_str());
    return false;
}

}  // namespace app
