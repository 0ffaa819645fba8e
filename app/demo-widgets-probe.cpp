// Checks a screenshot of the "demo_widgets" gallery page: the pixels the page fixes must have their colours.
#include <cstdio>
#include <cstdlib>

#include "app/DemoWidgets.h"
#include "engine/render/Texture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo-widgets-probe SHOT.png\n");
        return 2;
    }
    auto shot = engine::Texture::LoadFile(argv[1]);
    if (!shot) return 2;
    constexpr int kTolerance = 6;  // per channel; the software renderer is exact on flat fills
    int bad = 0;
    for (const auto& p : app::DemoWidgetsProbes()) {
        auto c = shot->GetPixel(p.x, p.y);
        bool ok = c && std::abs(c->r - p.color.r) <= kTolerance && std::abs(c->g - p.color.g) <= kTolerance &&
                  std::abs(c->b - p.color.b) <= kTolerance;
        std::printf("%s %s at (%d, %d): want %d %d %d, got %d %d %d\n", ok ? "ok  " : "FAIL", p.what.c_str(),
                    p.x, p.y, p.color.r, p.color.g, p.color.b, c ? c->r : -1, c ? c->g : -1, c ? c->b : -1);
        bad += !ok;
    }
    return bad == 0 ? 0 : 1;
}
