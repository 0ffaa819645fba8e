// The screenshot tools' harness.
#include "app/ShotProbe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "game/Scenes/SceneMainBuilder.h"

namespace app {

namespace fs = std::filesystem;

// Runs the engine off screen and checks what it draws. A tool calls ParseArgs, SetUp, Take for
// each shot and ExitCode, in that order, since SetUp builds from the folder and size that
// ParseArgs stored. Frames between shots run with drawing skipped, so time passes through
// RunSeconds or RunFramesUntil without rendering. Failures do not stop a run: Take and the log
// hook add to two counters, which ExitCode reads at the end.
bool ShotProbe::ParseArgs(int argc, char** argv, const char* program) {
    auto usage = [program] {
        std::fprintf(stderr, "usage: %s OUT_DIR [--no-probe] [--size WxH]\n", program);
        return false;
    };
    if (argc < 2) return usage();
    out_ = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-probe") {
            probe_ = false;
        } else if (a == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            char tail = 0;
            // The trailing %c catches leftovers: "720x1280" converts two fields and passes,
            // "720x1280p" converts three and is refused.
            if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < 360 || h < 640 || w > 4096 ||
                h > 4096)
                return usage();
            width_ = w;
            height_ = h;
            if (w != 1080 || h != 1920) probe_ = false;
        } else {
            return usage();
        }
    }
    return true;
}

bool ShotProbe::SetUp() {
    // Only the data subfolder is wiped, so shots already in the output folder stay until
    // overwritten.
    fs::remove_all(out_ / "data");
    fs::create_directories(out_ / "data");
    engine::DataFolder::SetOverride(out_ / "data");
    engine::Random::SetGlobalSeed(7);
    engine::Time::UseSimulatedClock(1.f / 60.f);
    engine::Audio::UseNullBackend();
    auto renderer = engine::CreateOffscreenRenderer(width_, height_);
    if (!renderer) return false;
    // Ownership moves to Renderer on the next line; this plain pointer is kept for Take's
    // Screenshot call.
    renderer_ = renderer.get();
    engine::Renderer::Install(std::move(renderer));
    // Only the captured frames are drawn.
    engine::Renderer::SetFramesSkipped(true);
    Vantor::RegisterGameScenes();
    engine::Debug::AddHook(
        [this](const engine::LogLine& line) { errors_ += line.level >= engine::LogLevel::Error; });
    return true;
}

void ShotProbe::Take(const std::string& name, const std::vector<Probe>& probes) {
    const fs::path file = out_ / (name + ".png");
    engine::Renderer::SetFramesSkipped(false);
    engine::Engine::RunFrame();
    engine::Renderer::SetFramesSkipped(true);
    if (!renderer_ || !renderer_->Screenshot(file)) {
        ++bad_;
        return;
    }
    std::printf("shot %s\n", file.c_str());
    if (!probe_) return;
    auto png = engine::Texture::LoadFile(file);
    constexpr int kTolerance = 10;  // per channel; the software renderer is exact on flat fills
    for (const Probe& p : probes) {
        // A picture that cannot be read back, or a missing pixel, fails its probe and prints -1
        // for each channel.
        auto c = png ? png->GetPixel(p.x, p.y) : std::nullopt;
        const bool ok = c && std::abs(c->r - p.r) <= kTolerance && std::abs(c->g - p.g) <= kTolerance &&
                        std::abs(c->b - p.b) <= kTolerance;
        std::printf("  %s %s at (%d, %d): want %d %d %d, got %d %d %d\n", ok ? "ok  " : "FAIL", p.what, p.x,
                    p.y, p.r, p.g, p.b, c ? c->r : -1, c ? c->g : -1, c ? c->b : -1);
        bad_ += !ok;
    }
}

int ShotProbe::ExitCode() const {
    if (errors_) std::printf("%d error lines\n", errors_);
    return bad_ == 0 && errors_ == 0 ? 0 : 1;
}

bool RunFramesUntil(const std::function<bool()>& done) {
    // The condition is tested before each frame, so one that already holds runs none.
    for (int i = 0; i < 20000 && !done(); ++i) engine::Engine::RunFrame();
    return done();
}

void RunSeconds(float seconds) {
    // Rounding keeps a product just under a whole number from losing a frame; 0.2 seconds gives
    // 12.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine::Engine::RunFrame();
}

}  // namespace app
