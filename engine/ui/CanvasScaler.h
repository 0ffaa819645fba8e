// CanvasScaler: sets a root canvas's scale factor from the screen size and a reference resolution.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Applied by the layout pass before the canvas's rect is driven, so a screen resize takes effect
// in the next UI frame (or at once with Canvas::ForceUpdateCanvases).
class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode m);
    // Portrait phone reference by default.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m);
    // 0 matches the width, 1 the height, between: logarithmic blend. Clamped to 0..1.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    // ConstantPixelSize only.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s);
    // ConstantPhysicalSize: 96 dpi is one canvas unit a pixel (Platform::Dpi).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The scale factor this scaler gives for a screen of `screenSize` pixels (never 0 or negative).
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Writes the factor to the canvas on the same object (root canvases only).
    void Handle();

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
