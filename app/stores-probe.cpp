// Checks a screenshot of the "demo_stores" page: pixels that do not depend on the saved counts.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace {

// Loads the one image named on the command line, compares fixed pixels of it with the page's
// palette and prints a line for each probe. The exit code is 0 when every probe matches, 1 when
// some miss, and 2 when the argument count is wrong or the image does not load.
struct Probe {
    const char* what;
    int x, y;
    engine::Color color;
};

// The page's palette (app/DemoStores.cpp).
constexpr engine::Color kBackground{0.13f, 0.14f, 0.15f, 1};
constexpr engine::Color kPanel{0.22f, 0.24f, 0.25f, 1};
constexpr engine::Color kRust{0.66f, 0.33f, 0.20f, 1};
constexpr engine::Color kSand{0.82f, 0.72f, 0.50f, 1};
constexpr engine::Color kTeal{0.20f, 0.45f, 0.47f, 1};
constexpr engine::Color kShotBackground{0.30f, 0.38f, 0.30f, 1};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stores-probe SHOT.png\n");
        return 2;
    }
    auto shot = engine::Texture::LoadFile(argv[1]);
    if (!shot) return 2;
    const std::vector<Probe> probes = {
        {"background", 540, 1880, kBackground},
        {"first item row", 1030, 230, kPanel},
        {"add button", 750, 200, kTeal},
        {"spend button", 900, 200, kRust},
        {"name field underline", 500, 1288, kSand},
        {"screenshot frame", 43, 1600, kSand},
        {"captured camera background", 60, 1540, kShotBackground},
        {"screenshot button", 460, 1530, kRust},
    };
    // Inclusive on both sides: kRust's blue, 0.20, is 51 of 255, so 45 to 57 pass.
    constexpr int kTolerance = 6;  // per channel; the software renderer is exact on flat fills
    int bad = 0;
    for (const Probe& p : probes) {
        const engine::Color32 want = engine::Color32::From(p.color);
        auto c = shot->GetPixel(p.x, p.y);
        // Testing c first makes a pixel that could not be read a failed probe instead of a
        // dereference of nothing.
        const bool ok = c && std::abs(c->r - want.r) <= kTolerance && std::abs(c->g - want.g) <= kTolerance &&
                        std::abs(c->b - want.b) <= kTolerance;
        // An unreadable pixel prints as -1, which no real channel can hold, so it differs from
        // black.
        std::printf("%s %s at (%d, %d): want %d %d %d, got %d %d %d\n", ok ? "ok  " : "FAIL", p.what, p.x,
                    p.y, want.r, want.g, want.b, c ? c->r : -1, c ? c->g : -1, c ? c->b : -1);
        // Counting rather than returning lets one run report every miss.
        bad += !ok;
    }
    return bad == 0 ? 0 : 1;
}
