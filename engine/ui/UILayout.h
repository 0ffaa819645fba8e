// UILayout: the UI pass: drives root canvases, runs layout controllers, places graphics on screen,
// builds the draw and hit lists per canvas layer, and draws them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class CutoutMask;
class Graphic;
class GraphicRaycaster;
class Renderer;

// Scheduling: the pass runs in FrameStep::Render (a step hook registered when the first canvas is
// enabled) and again, lazily, whenever a raycast or a draw finds that something changed since the
// last run (RectTransform::LayoutVersion, the screen size, UI components enabled or disabled). The
// renderer's UI pass (Renderer::AddPass, order kDrawOrder) draws the layers after the world cameras.
// Changes the engine does not report (transform scale and rotation) are read by the next pass:
// every frame's render step, or Canvas::ForceUpdateCanvases at once. Hits are tested against
// the lists of the last pass, i.e. against what was drawn.
class UILayout {
  public:
    static constexpr int kDrawOrder = 100;

    struct Item {
        enum class Kind { Graphic, PushClip, PopClip, BeginCutout, EndCutout };
        Kind kind = Kind::Graphic;
        Graphic* graphic = nullptr;             // Graphic
        GraphicRaycaster* raycaster = nullptr;  // Graphic: the raycaster of its nearest canvas
        bool raycastable = false;               // Graphic: target, groups block, raycaster present
        bool cutoutShape = false;               // Graphic: erases the overlay of a cut-out mask
        CutoutMask* cutout = nullptr;           // BeginCutout
        Rect clip;                              // PushClip: screen pixels
    };
    struct Layer {
        Canvas* canvas = nullptr;  // the root canvas or a nested canvas with overrideSorting
        int sortingOrder = 0;
        uint64_t serial = 0;      // tie-break: hierarchy order of the walk
        std::vector<Item> items;  // back to front
    };

    // Runs the pass when something changed since the last run, or when the last run left the lists
    // unbuilt.
    static void Update();
    // Runs the pass now.
    static void Run();
    // Runs only the layout (root canvases and layout controllers); the lists wait for Update.
    static void RunLayout();
    // Layers back to front, as of the last run.
    static const std::vector<Layer>& Layers();
    // Draws the layers through `renderer` (runs Update first).
    static void Draw(Renderer& renderer);
    // Applies the scaler and drives the rect of a root canvas in a screen mode (done by every pass;
    // also when the canvas is enabled, so rects read right after building a UI are placed).
    static void DriveRootCanvas(Canvas* canvas);
    // Registers the frame hooks once (called when a canvas is enabled).
    static void EnsureHooks();
    // Runs of the pass so far (tests).
    static uint64_t RunCount();

    // Screen size the pass lays out for (Platform::ScreenWidth/Height).
    static Vector2 ScreenSize();
};

}  // namespace engine
