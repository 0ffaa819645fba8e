// The screenshot tools' harness: an off-screen portrait renderer on a fresh data folder and the simulated
// clock, error-line counting, and shots checked for known colours at known places.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace app {

struct Probe {
    const char* what;
    int x, y;  // pixels from the top-left corner of the 1080 x 1920 shot
    int r, g, b;
};

class ShotProbe {
  public:
    // Parses "OUT_DIR [--no-probe] [--size WxH]"; false (with the usage printed) when OUT_DIR is
    // missing or the size is not two whole numbers from 360 x 640 up. Shots of another size than
    // 1080 x 1920 are not probed (the probes are placed on that size).
    bool ParseArgs(int argc, char** argv, const char* program);
    // A fresh data folder under the output folder, seed 7, the simulated clock, no sound, the off-screen
    // renderer and the game's scenes; false when the renderer cannot be made.
    bool SetUp();
    // Writes `name`.png after one more frame and checks its probes; a failure is counted.
    void Take(const std::string& name, const std::vector<Probe>& probes);
    // 0 when every shot was written, every probe held and no error line was logged.
    int ExitCode() const;

    const std::filesystem::path& Out() const { return out_; }

  private:
    std::filesystem::path out_;
    bool probe_ = true;
    int width_ = 1080, height_ = 1920;
    engine::Renderer* renderer_ = nullptr;
    int errors_ = 0;
    int bad_ = 0;
};

// Runs frames until `done` holds (the save store's writer works in real time); 20000 frames at most.
bool RunFramesUntil(const std::function<bool()>& done);
// Runs `seconds` of simulated time at 60 frames a second.
void RunSeconds(float seconds);

}  // namespace app
