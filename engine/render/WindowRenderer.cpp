// Window backend: a resizable portrait SDL window with a vsynced renderer and a fullscreen toggle.
#include <SDL.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/detail/SdlRenderer.h"

namespace engine {
namespace {

class WindowRenderer final : public detail::SdlRenderer {
  public:
    WindowRenderer(SDL_Window* w, SDL_Renderer* r, bool vsync) : SdlRenderer(r), window_(w), vsync_(vsync) {}
    ~WindowRenderer() override {
        DestroyAll();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    const char* Name() const override { return "window"; }
    // The quality level's settings take effect at a frame's start: the filtering of textures
    // uploaded from now on, and the vsync of the last level set with its expensive changes.
    void BeginFrame(Color clear) override {
        bool linear = QualitySettings::Current().linearFiltering;
        if (linear != linear_) {
            linear_ = linear;
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, linear ? "linear" : "nearest");
        }
        bool vsync = QualitySettings::AppliedVsync();
        if (vsync != vsync_) {
            if (SDL_RenderSetVSync(sdl_, vsync ? 1 : 0) != 0)
                Debug::LogWarning(std::string("Cannot change vsync: ") + SDL_GetError());
            vsync_ = vsync;
        }
        SdlRenderer::BeginFrame(clear);
    }
    void EndFrame() override { SDL_RenderPresent(sdl_); }

    void SetFullscreen(bool on) override {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Debug::LogError(std::string("Cannot change fullscreen: ") + SDL_GetError());
    }
    bool IsFullscreen() const override {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }

    void PumpEvents() override {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) quit_ = true;
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat)
                SetFullscreen(!IsFullscreen());
        }
        Platform::SetScreenSize(OutputWidth(), OutputHeight());
    }
    bool QuitRequested() const override { return quit_; }

  private:
    SDL_Window* window_;
    bool quit_ = false;
    bool vsync_;
    bool linear_ = false;  // SDL's default scale quality is nearest
};

}  // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Cannot open the video device: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = o.width > 0 ? o.width : 540, h = o.height > 0 ? o.height : 960;
    SDL_Window* win =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!win) {
        Debug::LogError(std::string("Cannot create the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win, 360, 640);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (o.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, rflags);
    if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Debug::LogError(std::string("Cannot create the window renderer: ") + SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    int dw = 0;
    SDL_GetRendererOutputSize(r, &dw, nullptr);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(win), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        Platform::SetDpi(ddpi);
    // SDL reports neither a shader model nor graphics memory: an accelerated renderer counts as shader
    // level 35 with a quarter of the system memory (integrated graphics share it), a software one as 0.
    SDL_RendererInfo info{};
    bool accelerated = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    QualitySettings::SetGraphicsShaderLevel(accelerated ? 35 : 0);
    QualitySettings::SetGraphicsMemoryMB(accelerated ? std::min(4096, Platform::SystemMemoryMB() / 4) : 0);
    return std::make_unique<WindowRenderer>(win, r, o.vsync);
}

}  // namespace engine
