// The render backend interface (window, off-screen, null) and the frame's draw passes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

enum class BlendMode : uint8_t {
    Blend,     // dst = src * srcA + dst * (1 - srcA)
    Additive,  // dst += src * srcA
    Erase,     // dst.a *= 1 - src.a: cuts a shape out of a render target (cut-out masks)
};

enum class Flip : uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// One textured (or solid) quad. Coordinates of every draw call are output pixels, origin at the top
// left, y down; Camera and the UI convert to them.
struct DrawQuad {
    const Texture* texture = nullptr;  // null: a solid quad of `color`
    Rect src{};                        // texels of `texture`, top-left origin; width or height 0: whole
    Rect dst{};                        // output pixels
    Color color = Color::white();      // tint (multiplied) and alpha
    float angle = 0;                   // degrees, clockwise on screen, about `pivot`
    Vector2 pivot{0.5f, 0.5f};         // rotation centre as a fraction of `dst` (0,0 top left)
    Flip flip = Flip::None;
    bool grayscale = false;  // draw the texture's luminance (tint applies after)
    BlendMode blend = BlendMode::Blend;
};

// Draws issued in a frame, by kind, for tests and benchmarks.
struct RenderStats {
    int quads = 0;
    int solids = 0;
    int targets = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // "window", "offscreen" or "null".
    virtual const char* Name() const = 0;
    // Output size in pixels (the window's drawable size, the surface size, or the null backend's).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    // Starts a frame cleared to `clear`; EndFrame presents it (window) or keeps it (off-screen).
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    // Clipped to the current clip rectangle and drawn into the current target.
    virtual void Draw(const DrawQuad& quad) = 0;
    void FillRect(Rect dst, Color color, BlendMode blend = BlendMode::Blend);
    void DrawTexture(const Texture& texture, Rect dst, Color color = Color::white());

    // Clip rectangles nest: a pushed rectangle is intersected with the current one, Pop restores it.
    // An unmatched Pop is ignored with an error line. Each render target has its own clip stack.
    void PushClip(Rect rect);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    // Draws go into `target` (a Texture::CreateRenderTarget texture) until EndRenderTarget; targets nest.
    // The target starts cleared to `clear` (transparent by default); draw coordinates are its pixels.
    // A texture that is not a render target is refused with an error line (draws stay on the output).
    void BeginRenderTarget(const std::shared_ptr<Texture>& target, Color clear = Color::clear());
    void EndRenderTarget();
    bool InRenderTarget() const { return !targets_.empty(); }

    // Size of what draws go into now: the bound render target, else the output.
    int TargetWidth() const;
    int TargetHeight() const;

    // RGBA8 of the bound target or the output (top row first), or empty when the backend keeps no pixels.
    virtual std::vector<uint8_t> ReadPixels() = 0;
    // Colour at one pixel of the bound target or the output; none outside or on the null backend.
    std::optional<Color32> ReadPixel(int x, int y);
    // The current output as a PNG; false with an error line when it cannot be written.
    virtual bool Screenshot(const std::filesystem::path& png) = 0;

    // Window backend only; others ignore it.
    virtual void SetFullscreen(bool fullscreen) {}
    virtual bool IsFullscreen() const { return false; }
    // Reads the backend's own events (window backend: quit, resize, F11 fullscreen, Escape quits when
    // no input module runs). Run in FrameStep::Input unless an input module declared itself.
    virtual void PumpEvents() {}
    // The user closed the window.
    virtual bool QuitRequested() const { return false; }
    // An input module that reads SDL events itself calls this once; the window backend then leaves the
    // event queue to it.
    static void SetInputModuleActive(bool active);
    static bool InputModuleActive();

    const RenderStats& stats() const { return stats_; }

    // The active backend: the null backend until one is installed. Installing one registers the
    // frame's render step (FrameStep::Render) on first use and sets Platform::SetScreenSize to its
    // output size (the null backend's output then follows the screen size). Engine::ResetForTests
    // restores a 1080 x 1920 null backend.
    static Renderer& Current();
    static void Install(std::unique_ptr<Renderer> renderer);
    static bool IsNull();
    // While set, frames are not drawn: for off-screen and headless runs that only need the frames
    // they capture. The render step's layout still runs; the UI's draw and hit lists are then built
    // only when read (a raycast, a drawn frame).
    static void SetFramesSkipped(bool skipped);
    static bool FramesSkipped();

    // Frame drawing, run in FrameStep::Render: BeginFrame with the first camera's background,
    // every enabled camera by depth (its sorted world renderers), the passes by `order` (lower first;
    // the UI canvases), EndFrame. Passes live until removed; they survive ResetForTests.
    using Pass = std::function<void(Renderer&)>;
    static int AddPass(int order, Pass pass);
    static void RemovePass(int handle);
    // Draws one frame now, as the render step does (screenshots, tests).
    static void RenderFrame();

  protected:
    struct TargetState {
        std::shared_ptr<Texture> texture;
        std::vector<Rect> clips;
    };
    // Called by Install after the platform's screen size was set to the output size.
    virtual void OnInstalled() {}
    // Bind `target` (null: the output); clear it when `clear` is set.
    virtual void OnTargetChanged(const Texture* target, std::optional<Color> clear) = 0;
    virtual void OnClipChanged(const std::optional<Rect>& clip) = 0;
    std::vector<Rect>& ClipStack() { return targets_.empty() ? clips_ : targets_.back().clips; }
    const std::vector<Rect>& ClipStack() const { return targets_.empty() ? clips_ : targets_.back().clips; }
    RenderStats stats_;

  private:
    std::vector<Rect> clips_;
    std::vector<TargetState> targets_;
};

// Backends (one file each). Window and off-screen return null with an error line when SDL cannot
// give them; callers fall back to the null backend.
struct WindowOptions {
    std::string title = "Vantor";
    int width = 540, height = 960;  // portrait
    bool vsync = true;
    bool fullscreen = false;
};
std::unique_ptr<Renderer> CreateWindowRenderer(const WindowOptions& options = {});
// Software renderer into a surface of that size (SDL_VIDEODRIVER=dummy is enough).
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height);
std::unique_ptr<Renderer> CreateNullRenderer(int width = 1080, int height = 1920);

}  // namespace engine
