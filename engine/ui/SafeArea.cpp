// SafeArea: the screen minus the insets a test or a device port set.
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace engine {
namespace {
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
};
Insets& State() {
    static Insets s;
    return s;
}
}  // namespace

Rect SafeArea::Get() {
    const Insets& s = State();
    float w = static_cast<float>(Platform::ScreenWidth()), h = static_cast<float>(Platform::ScreenHeight());
    float x = std::min(s.left, w), y = std::min(s.bottom, h);
    return {x, y, std::max(0.f, w - x - s.right), std::max(0.f, h - y - s.top)};
}

void SafeArea::SetInsets(float left, float right, float top, float bottom) {
    State() = {std::max(0.f, left), std::max(0.f, right), std::max(0.f, top), std::max(0.f, bottom)};
}

void SafeArea::ClearInsets() {
    State() = {};
}

}  // namespace engine
