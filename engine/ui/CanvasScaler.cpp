// CanvasScaler: scale factor from the screen size.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    scaleMode_ = m;
    RectTransform::MarkLayoutDirty();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    RectTransform::MarkLayoutDirty();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
    matchMode_ = m;
    RectTransform::MarkLayoutDirty();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    // A non-finite match falls back to 0, which follows the width.
    match_ = std::isfinite(m) ? Mathf::Clamp01(m) : 0.f;
    RectTransform::MarkLayoutDirty();
}
void CanvasScaler::SetScaleFactor(float s) {
    scaleFactor_ = std::isfinite(s) && s > 1e-4f ? s : 1.f;
    RectTransform::MarkLayoutDirty();
}

// Turns a screen size into a factor without changing the scaler, so it can be called for any size.
float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    float f = 1;
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            f = scaleFactor_;
            break;
        case ScaleMode::ConstantPhysicalSize:
            // A 192 dpi screen gives 2.
            f = Platform::Dpi() / 96.f;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            Vector2 ref = referenceResolution_;
            // Negated tests reject NaN as well as zero and negatives, which would break the
            // divisions and logarithms below.
            if (!(ref.x > 0) || !(ref.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
            float kx = screen.x / ref.x, ky = screen.y / ref.y;
            switch (matchMode_) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blend in log space so a 2x and a 0.5x cancel out at 0.5.
                    float lw = std::log2(kx), lh = std::log2(ky);
                    // With a 2160x1920 screen and a 1080x1920 reference, kx is 2 and ky is 1, so
                    // the logs are 1 and 0. A match of 0.5 gives 2^0.5, about 1.41.
                    f = std::pow(2.f, lw + (lh - lw) * match_);
                    break;
                }
                case ScreenMatchMode::Expand:
                    // The smaller ratio keeps the canvas at least as large as the reference on
                    // both axes: 1080x2400 against 1080x1920 gives 1 and a 1080x2400 canvas.
                    f = std::min(kx, ky);
                    break;
                case ScreenMatchMode::Shrink:
                    // The larger ratio keeps the canvas within the reference on both axes: the
                    // same screen gives 1.25 and an 864x1920 canvas.
                    f = std::max(kx, ky);
                    break;
            }
            break;
        }
    }
    // Covers every mode, so a reported dpi of 0, for example, yields 1 instead of a zero factor.
    return std::isfinite(f) && f > 1e-4f ? f : 1.f;
}

void CanvasScaler::Handle() {
    Canvas* c = GetComponent<Canvas>();
    // Nested canvases report their root's factor, so writing to one would have no visible effect;
    // world-space canvases keep the factor they were given.
    if (!c || !c->isRootCanvas() || c->renderMode() == RenderMode::WorldSpace) return;
    c->SetScaleFactor(ComputeScaleFactor(
        {static_cast<float>(Platform::ScreenWidth()), static_cast<float>(Platform::ScreenHeight())}));
}

}  // namespace engine
