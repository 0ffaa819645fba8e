// The bot: plays an adventure run headless from the main menu through the real UI, taps included.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace app {

struct BotOptions {
    std::optional<int> chapter;      // start the run at this chapter (the store's progress is moved)
    std::string answers = "accept";  // accept, decline or random
    std::string shotsDir;            // an off-screen PNG of every day's end; empty: none
    bool geared = false;             // a returning player with worn equipment and raised talents
    std::optional<int> battles;      // stop (result Stopped) once this many battle days are won
    double hangSeconds = 120;        // simulated seconds without progress that count as a hang
    bool window = false;             // in the game's window on the real clock, frames 1/60 s apart
};

// Exit codes of RunBot.
enum BotExit { kBotDone = 0, kBotErrorLine = 1, kBotHang = 3, kBotNoScene = 4 };

// Runs on the simulated clock until the run's result popup shows. Prints one line per day to `out`,
// each battle's length, kills and gold, then the result. The caller has registered the scenes and applied
// seed and data folder; with `shotsDir` set the caller has installed the off-screen renderer. Off the
// window no frame is drawn but the shots. With
// `window` the caller has installed the window renderer and the real clock: each battle line also gives
// the frames a second drawn during the battle, and closing the window ends the run (result Quit).
int RunBot(const BotOptions& options, std::FILE* out);

}  // namespace app
